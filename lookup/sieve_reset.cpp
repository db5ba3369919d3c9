// "ふるいわけ初期化": undoes every pick. The book file is read again, and the
// result lists every record it holds.

#include "app/main_window.h"

#include <QComboBox>
#include <QListWidget>

void Form2::Command10_Click()
{
    for (QComboBox *combo : Combo1)
        combo->setEditText(QString());
    greenItemValues();
    clearResults();
    // With no book open (its open dialog was cancelled) nothing is listed.
    // A record that could not be written is only in memory, and a file that
    // cannot be read again leaves the records read before: either way the
    // reset lists the book as the program holds it, never the last result.
    if (!book.isOpen())
        List2->clear();
    else if (book.fileIsBehind() || !ReloadRecordLines())
        showRecordList();
    const QStringList all = listLines(List2);
    appendResults(all);
    sievePicks.clear();
    showSievePicks();
    updateSieveLine(all, {});
}
