#pragma once
// Drives the real main window as a user would: finds controls by their
// names, clicks, types, picks from combo boxes, drops files on a list.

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

// Clicks a visible, enabled button with the left mouse button.
void click(QWidget *window, const QString &name);
// Chooses a menu item (menu bar or pop-up) by its name.
void chooseMenu(QWidget *window, const QString &name);
// Replaces the text of a text box by typing it, key by key.
void typeText(QWidget *window, const QString &name, const QString &text);
// Types text into widget key by key. A character beyond ASCII arrives as a
// key event that carries it, as an input method delivers it.
void typeKeys(QWidget *widget, const QString &text);
// Presses Enter in a text box or in the editable field of a combo box.
void pressEnter(QWidget *window, const QString &name);
// Picks entry row from the drop-down list of a combo box with the mouse.
void pickEntry(QWidget *window, const QString &name, int row);
// Clicks entry row of a list box.
void clickListEntry(QWidget *window, const QString &name, int row);
// Drops the given local files on a list, as a file manager does.
void dropFiles(QWidget *window, const QString &name, const QStringList &paths);

// The caption of a button.
QString caption(QWidget *window, const QString &name);
QStringList entries(const QListWidget *list);
QStringList comboEntries(QWidget *window, const QString &name);

} // namespace testsupport
