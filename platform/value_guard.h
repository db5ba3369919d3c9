#pragma once
// Keeps the text of a box in the form a rule gives it, at once, whether the
// text was typed, pasted or set by code; the cursor stays after what was
// typed. A box whose text goes into a file uses it to hold only what the
// file can store.

#include <QString>

class QLineEdit;

void keepTextAs(QLineEdit *edit, QString (*rule)(const QString &text));
