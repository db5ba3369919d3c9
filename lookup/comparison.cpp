/*
 * Sorts items by whether every record line has the first line's value there.
 */
#include "lookup/comparison.h"

#include "book/book_lines.h"

namespace comparison {

ItemRows itemRows(const QStringList &recordLines, const QList<int> &items)
{
    ItemRows rows;
    for (const int item : items) {
        bool same = true;
        // With no lines, value(0) is empty and the loop never runs, so each item counts as
        // agreeing.
        const QString first = booklines::recordValue(recordLines.value(0), booklines::kFirstValue + item);
        for (const QString &line : recordLines)
            same = same && booklines::recordValue(line, booklines::kFirstValue + item) == first;
        (same ? rows.agreeing : rows.differing) << item;
    }
    return rows;
}

} // namespace comparison
