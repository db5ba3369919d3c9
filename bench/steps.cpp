/*
 * Helpers that drive the main window the way a person would during benchmark runs. Any step that
 * does not go as expected ends the process through qFatal, so no timing ever comes from a broken
 * run. lookUpWindow chains these helpers: it shows the window, readies a dialog answer with the
 * book's path, clicks the open button, pauses for reading, can list every record, and then
 * settles. timedPick and waitUntilListed work inside the event loop and return only once the view
 * they watch has changed.
 */
#include "bench/steps.h"

#include "bench/measure.h"
#include "support/dialog_answerer.h"
#include "support/find_control.h"

#include "app/main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

using testsupport::control;
using testsupport::DialogAnswerer;

namespace bench {

void click(QWidget *window, const QString &name)
{
    // A hidden or disabled button would take no click, and the run would then time nothing, so
    // that case is fatal.
    auto *button = control<QAbstractButton>(window, name);
    if (!button->isVisible() || !button->isEnabled())
        qFatal("%s cannot be clicked", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void expect(bool condition, const char *what)
{
    if (!condition)
        qFatal("benchmark run went wrong: %s", what);
}

void expectAnswered(const DialogAnswerer &dialogs)
{
    if (!dialogs.allAnswered())
        qFatal("dialogs: %s", qPrintable(dialogs.report()));
}

std::unique_ptr<Form2> lookUpWindow(const BenchBook &book, bool listAll)
{
    auto w = std::make_unique<Form2>();
    w->show();
    settle();
    w->zrs->trigger();
    DialogAnswerer dialogs;
    // The answer is set up before the click that opens the dialog; expectAnswered then checks that
    // it was used.
    dialogs.choose(book.bookPath);
    click(w.get(), QStringLiteral("Command5"));
    expectAnswered(dialogs);
    // A person looks at the opened book before the next click; meanwhile the
    // file dialog, kept for its next use, finishes listing the book's folder.
    QTest::qWait(kReadingMs);
    // On this screen Command4 lists every record of the open book.
    if (listAll)
        click(w.get(), QStringLiteral("Command4"));
    settle();
    return w;
}

double timedPick(QComboBox *combo, int entry)
{
    combo->showPopup();
    settle();
    QAbstractItemView *view = combo->view();
    expect(view->isVisible(), "the drop-down list did not open");
    // The index sits in the combo's model column under the view's root, where the combo shows its
    // entries; scrollTo brings its rectangle into the viewport before its centre is clicked.
    const QModelIndex index = view->model()->index(entry, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    // Only the click runs inside elapsedMs; opening and scrolling stay outside the measurement.
    const double ms = elapsedMs([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point); });
    // A closed list shows that the click was taken as a pick.
    expect(!view->isVisible(), "the drop-down list stayed open");
    return ms;
}

QStringList bookFilters()
{
    return {QStringLiteral("*.tvx")};
}

void waitUntilListed(QFileDialog *dialog, const QString &folder)
{
    // This is the count the dialog must reach: sub-folders plus files matching the filter, without
    // . and ... For example, three .tvx books, one sub-folder and a .txt file give 4.
    const int entries = int(
        QDir(folder).entryList(bookFilters(), QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot).size());
    // The list or the detail view, whichever the dialog shows.
    auto *files = dialog->findChild<QAbstractItemView *>(
        dialog->viewMode() == QFileDialog::Detail ? QStringLiteral("treeView") : QStringLiteral("listView"));
    expect(files, "the dialog has no file list");
    const auto listed = [&] {
        const QModelIndex root = files->rootIndex();
        // The root is compared as QDir, so different spellings of the same folder match; a view
        // that is still loading has fewer rows.
        return files->isVisible() && QDir(root.data(QFileSystemModel::FilePathRole).toString()) == QDir(folder)
               && files->model()->rowCount(root) == entries;
    };
    QElapsedTimer waited;
    waited.start();
    // Each pass waits up to 5 ms for events instead of spinning.
    while (!listed() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Checked again because the loop also ends on the ten-second limit.
    expect(listed(), "the dialog did not list the folder");
    settle();
}

} // namespace bench
