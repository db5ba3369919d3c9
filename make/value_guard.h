#pragma once
// A comma typed or pasted into a box whose text goes into the book file
// turns into the full-width comma at once, a pasted line break into a space.

class QLineEdit;

void keepValueStorable(QLineEdit *edit);
