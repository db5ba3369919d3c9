#pragma once
// Controls written down as lines of text and made again from them, bare, in
// another process: the start-up limits show the controls of the program's
// start screen and Step 3 screen without any of the program's code. A line
// holds the kind, the rectangle in the window, the font, the text and the
// size of the picture or icon shown; the record list and the value boxes
// hold their role instead of their entries, which the limit fills from the
// book it reads itself. A picture is made again as a plain one of its size:
// the least work of showing it is painting its pixels.

#include <QSize>
#include <QString>

class QWidget;

namespace described {

enum class Role { Plain, Records, Values };

// The line for control, standing in window; role as the program fills it;
// picture, the size of the picture a control of the program's own shows.
QString describe(const QWidget *control, const QWidget *window, Role role, int item = -1, QSize picture = {});

struct Made {
    QWidget *widget = nullptr;
    Role role = Role::Plain;
    int item = -1;
};
// The bare control of a line, made in window.
Made make(const QString &line, QWidget *window);

} // namespace described
