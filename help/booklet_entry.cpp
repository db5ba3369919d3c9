/*
 * Builds one booklet entry from a record line: the record's fields copied over, its picture
 * resolved through pictures, and one 【item】value line per named item with a value, in item order.
 */
#include "help/booklet_entry.h"

#include "book/book_lines.h"
#include "platform/folder_pictures.h"

namespace booklet {

Entry fromRecordLine(const QString &recordLine, const ItemNames &itemNames, FolderPictures &pictures)
{
    const booklines::RecordFields fields = booklines::splitRecordLine(recordLine);
    Entry entry;
    entry.number = fields[booklines::kNumber];
    entry.name = fields[booklines::kName];
    entry.comment = fields[booklines::kComment];
    entry.fileName = fields[booklines::kFileName];
    // The path is looked up even when fileName is empty.
    entry.picturePath = pictures.path(entry.fileName);
    for (int i = 0; i < kItems; ++i) {
        const QString &value = fields[booklines::kFirstValue + i];
        if (!itemNames[i].isEmpty() && !value.isEmpty())
            entry.itemLines << QStringLiteral("【%1】%2").arg(itemNames[i], value);
    }
    return entry;
}

} // namespace booklet
