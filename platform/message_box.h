#pragma once
// Messages to the user: a modal message box with the given text, title,
// icon and buttons. Returns the button pressed (the escape button when the
// box is closed).

#include <QMessageBox>

namespace messages {

// The title of a message box for which no title of its own is given.
QString defaultTitle();

// A button given in captions reads the program's own words (a choice that
// no standard button names, 「新しくコピーする」); it stays the standard
// button it is for what it returns.
QMessageBox::StandardButton show(QWidget *parent, const QString &text, const QString &title,
                                 QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 const QList<QPair<QMessageBox::StandardButton, QString>> &captions = {});

} // namespace messages
