#include "help/booklet_entry.h"

#include "book/book_lines.h"

#include <QDir>

namespace booklet {

Entry fromRecordLine(const QString &recordLine, const ItemNames &itemNames, const QString &pictureFolder)
{
    const booklines::RecordFields fields = booklines::splitRecordLine(recordLine);
    Entry entry;
    entry.number = fields[booklines::kNumber];
    entry.name = fields[booklines::kName];
    entry.comment = fields[booklines::kComment];
    const QString fileName = fields[booklines::kFileName];
    if (!fileName.isEmpty())
        entry.picturePath = QDir(pictureFolder).filePath(fileName);
    for (int i = 0; i < kItems; ++i) {
        const QString &value = fields[booklines::kFirstValue + i];
        if (!itemNames[i].isEmpty() && !value.isEmpty())
            entry.itemLines << QStringLiteral("【%1】%2").arg(itemNames[i], value);
    }
    return entry;
}

} // namespace booklet
