#pragma once
// The file dialog does not warn before a file is replaced; the program asks
// this itself before it writes a picture or a page over an existing file.

#include <QString>

class QWidget;

// True when no file is at path, or the user agreed to replace it.
bool agreesToReplace(QWidget *parent, const QString &path);
