#pragma once
// The file dialog does not warn before a file is replaced; the program asks
// this itself before it writes a picture or a page over an existing file.

#include <QString>

class QWidget;

// True when nothing is at path (not even a link), or the user agreed to
// replace it.
bool agreesToReplace(QWidget *parent, const QString &path);
