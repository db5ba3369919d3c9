// The result list of the look-up screen: List1 shows the names, List3 holds
// the record lines, entry for entry. Every change goes through here, so the
// two never drift apart.

#include "app/main_window.h"

#include <QListWidget>

void Form2::appendResults(const QStringList &recordLines)
{
    if (recordLines.isEmpty())
        return;
    QStringList names;
    names.reserve(recordLines.size());
    for (const QString &line : recordLines)
        // A line with too few commas has no name; it is listed empty all the same.
        names.append(booklines::recordName(line));
    // In one go each: item by item, a list updates its view for every item.
    List3->addItems(recordLines);
    List1->addItems(names);
    RecordField = booklines::splitRecordLine(recordLines.constLast());
}

void Form2::clearResults()
{
    List1->clear();
    List3->clear();
}

QStringList Form2::listLines(const QListWidget *list)
{
    QStringList lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}
