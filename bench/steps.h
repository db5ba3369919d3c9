#pragma once
// The steps a person takes in the window that several figures share: a
// click on a named control, the window with the benchmark's book open on
// the Step 3 screen, a pick from an open value list; and the check that a
// run went as meant.

#include "bench/bench_book.h"

#include <QString>
#include <QStringList>

#include <memory>

class Form2;
class QComboBox;
class QFileDialog;
class QWidget;
namespace testsupport {
class DialogAnswerer;
}

namespace bench {

// How long a person takes to read the screen before the next click.
constexpr int kReadingMs = 500;

// Clicks the named button; fatal when it is hidden or disabled.
void click(QWidget *window, const QString &name);
// Fatal, saying what, unless condition holds.
void expect(bool condition, const char *what);
void expectAnswered(const testsupport::DialogAnswerer &dialogs);

// The main window on the Step 3 screen, the book opened and, with listAll,
// every record listed.
std::unique_ptr<Form2> lookUpWindow(const BenchBook &book, bool listAll);

// Milliseconds that a click on entry of the combo box's open drop-down list
// takes, as a person picks it; the list is opened untimed.
double timedPick(QComboBox *combo, int entry);

// The book files' name filter of the open dialog.
QStringList bookFilters();
// Waits, in the event loop, until the dialog's file list shows folder's
// entries under the book files' filter (its books and sub-folders), and
// the paints that follow are done; fatal after ten seconds.
void waitUntilListed(QFileDialog *dialog, const QString &folder);

} // namespace bench
