#pragma once
// Drives the real main window as a person does: finds controls by their
// names and sends input where a person's input lands. A click goes to the
// widget under the pointer; keys go to the widget that has the keyboard
// focus after that click (an editable combo box takes them itself and hands
// them to its field); text beyond ASCII arrives as an input method's commit;
// a combo box is picked from through its open drop-down list; menus are
// opened from the menu bar.

#include "app/main_window.h"
#include "support/find_control.h"

#include <QAction>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QtTest>

class QComboBox;
class QLineEdit;

namespace testsupport {

// Clicks a visible, enabled control with the left mouse button, in its middle
// (an option button on its indicator), on the widget found there.
void click(QWidget *window, const QString &name);
// Clicks a visible control with the right mouse button, in its middle.
void rightClick(QWidget *window, const QString &name);
// Clicks tab index of a visible tab bar, as a person chooses a page.
void clickTab(QWidget *window, const QString &name, int index);
// Clicks at a point of widget, on the innermost widget found there.
void clickAt(QWidget *widget, const QPoint &at, Qt::MouseButton button = Qt::LeftButton);
// Chooses an item of the menu bar: opens its menu by a click on the menu
// bar, opens the sub-menus down to the item by clicks on theirs, and clicks
// the item.
void chooseMenu(QWidget *window, const QString &name);
// Replaces the text of a text box or the field of a combo box: a click into
// it, Ctrl+A, Delete, then the text typed.
void typeText(QWidget *window, const QString &name, const QString &text);
// Types text into the widget that has the keyboard focus: ASCII key by key,
// every run of other characters as one commit of an input method.
void typeKeys(const QString &text);
// Presses a key in the widget that has the keyboard focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks into a text box or combo box and presses Enter.
void pressEnter(QWidget *window, const QString &name);
// Clicks into a combo box, opens its drop-down list with F4 (a list opened by
// a click ignores a second click for a double-click interval, which no test
// should wait out) and clicks entry row in it.
void pickEntry(QWidget *window, const QString &name, int row);
// Turns the mouse wheel over the middle of a control by notches (negative:
// towards the user).
void turnWheel(QWidget *window, const QString &name, int notches);
// Clicks entry row of a list box.
void clickListEntry(QWidget *window, const QString &name, int row);
// Drops the given local files on a list, as a file manager does.
void dropFiles(QWidget *window, const QString &name, const QStringList &paths);
// Drops text that carries no file on a list, as text dragged from an editor;
// the list must take it.
void dropText(QWidget *window, const QString &name, const QString &text);

// Whether a person sees the whole part (in shown's coordinates) of a control
// of the main window: inside its scrolled view.
bool inView(QWidget *window, QWidget *shown, const QRect &part);
// Clicks the main window's scroll bars' tracks beside their handles, on the
// side of part of shown, as a person pages there, until the part is in view
// or the bars cannot go further; whether it is in view.
bool scrollTo(QWidget *window, QWidget *shown, const QRect &part);

// The caption of a button.
QString caption(QWidget *window, const QString &name);
QStringList entries(const QListWidget *list);
QStringList comboEntries(QWidget *window, const QString &name);

} // namespace testsupport
