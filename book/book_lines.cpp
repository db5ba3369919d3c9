/*
 * Splits and builds the comma-terminated lines of a book. In a classification line, the major name
 * comes before the first comma and a run of minor values follows it; a record line holds up to
 * fourteen values by position. splitMinorValues stops at the first empty value. hiddenMinorTail
 * returns what follows that value, so buildClassLine can put it back unchanged when an item is
 * rewritten.
 */
#include "book/book_lines.h"

namespace booklines {

ClassLineParts splitClassLine(const QString &line)
{
    ClassLineParts parts;
    const int comma = line.indexOf(u',');
    if (comma < 0) {
        parts.majorName = line;
        return parts;
    }
    parts.hasComma = true;
    parts.majorName = line.left(comma);
    parts.minorPart = line.mid(comma + 1);
    return parts;
}

QStringList splitMinorValues(const QString &minorPart)
{
    QStringList values;
    int start = 0;
    // For example, "A,,B," gives A and an empty value, then stops, so B is not listed; "A,B" gives
    // only A, since B has no comma.
    for (int comma = minorPart.indexOf(u','); comma >= 0; comma = minorPart.indexOf(u',', start)) {
        const QString value = minorPart.mid(start, comma - start);
        values.append(value);
        if (value.isEmpty())
            break;
        start = comma + 1;
    }
    return values;
}

QString hiddenMinorTail(const QString &minorPart)
{
    const QStringList shown = splitMinorValues(minorPart);
    if (shown.isEmpty() || !shown.last().isEmpty())
        return {};
    // Each shown value used its length plus one comma: for "A,,B," end is 2 + 1 = 3, which leaves
    // "B,".
    qsizetype end = 0;
    for (const QString &value : shown)
        end += value.size() + 1;
    return minorPart.mid(end);
}

QString buildClassLine(const QString &majorName, const QStringList &minorValues, const QString &hiddenTail)
{
    QString line = majorName + u',';
    for (const QString &value : minorValues)
        line += value + u',';
    if (hiddenTail.isEmpty())
        return line;
    // Adds the empty value that hides the tail unless the list already ends in one: values A with
    // tail "B," give "M,A,,B,".
    if (minorValues.isEmpty() || !minorValues.last().isEmpty())
        line += u',';
    return line + hiddenTail;
}

RecordFields splitRecordLine(const QString &line)
{
    RecordFields fields;
    int start = 0;
    // Text after the last comma, and any values past the fourteenth, are dropped.
    while (fields.count < kRecordValueCount) {
        const int comma = line.indexOf(u',', start);
        if (comma < 0)
            break;
        fields.values[fields.count++] = line.mid(start, comma - start);
        start = comma + 1;
    }
    return fields;
}

QString recordName(const QString &line)
{
    return recordValue(line, kName);
}

QString recordValue(const QString &line, int position)
{
    int start = 0;
    for (int before = 0; before < position; ++before) {
        // When no comma is left, indexOf gives -1 and start becomes 0, meaning the line has fewer
        // values than position.
        start = line.indexOf(u',', start) + 1;
        if (start == 0)
            return {};
    }
    const int comma = line.indexOf(u',', start);
    return comma < 0 ? QString() : line.mid(start, comma - start);
}

QString buildRecordLine(const QStringList &values)
{
    QString line;
    for (const QString &value : values)
        line += value + u',';
    return line;
}

} // namespace booklines
