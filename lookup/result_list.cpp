// The result list of the look-up screen: List1 shows the names, List3 holds
// the record lines, entry for entry.

#include "app/main_window.h"

#include <QListWidget>

void Form2::appendResult(const QString &recordLine)
{
    Book.RecordField = booklines::splitRecordLine(recordLine);
    List3->addItem(recordLine);
    List1->addItem(Book.RecordField[booklines::kName]);
}

void Form2::clearResults()
{
    List1->clear();
    List3->clear();
}
