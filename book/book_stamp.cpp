/*
 * Decides how a book file's bytes on disk differ from those a stamp holds: unchanged, only whole
 * record lines appended after them, or otherwise; of() builds the stamp and renumbered() gives a
 * moved record its new number.
 */
#include "book/book_stamp.h"

#include "book/book_file.h"
#include "book/book_lines.h"
#include "book/cp932.h"

namespace bookstamp {
namespace {

bool isWholeRecordLine(const QString &line)
{
    return line.endsWith(u',') && line.count(u',') >= booklines::kRecordValueCount;
}

} // namespace

Stamp of(const QString &path, const QByteArray &bytes, int records)
{
    // An empty file is known too: its bytes must not read as nothing known.
    return {path, bytes.isNull() ? QByteArray("") : bytes, records};
}

Change compare(const Stamp &known, const QByteArray &now)
{
    if (now == known.bytes)
        return {};
    const Change other{Change::Kind::Other, {}};
    // Appended bytes must extend the known ones exactly: a file no longer than before, or one
    // whose start differs, is some other change.
    if (now.size() <= known.bytes.size() || !now.startsWith(known.bytes))
        return other;
    const QByteArray tail = now.mid(known.bytes.size());
    if (!tail.startsWith("\r\n") || tail.endsWith('\r') || tail.endsWith('\n'))
        return other;
    const cp932::Decoded decoded = cp932::decode(tail.mid(2));
    if (decoded.hadInvalidBytes)
        return other;
    const QStringList lines = decoded.text.split(QStringLiteral("\r\n"));
    if (known.records + lines.size() > bookfile::kMaxRecords)
        return other;
    for (const QString &line : lines)
        if (!isWholeRecordLine(line) || line.contains(u'\r') || line.contains(u'\n'))
            return other;
    return {Change::Kind::RecordsAppended, lines};
}

QString renumbered(const QString &recordLine, int number)
{
    const int comma = recordLine.indexOf(u',');
    // For example "5,a,b," with 7 gives "7,a,b,", and a line without a comma becomes just "7,".
    return QString::number(number) + (comma < 0 ? QStringLiteral(",") : recordLine.mid(comma));
}

} // namespace bookstamp
