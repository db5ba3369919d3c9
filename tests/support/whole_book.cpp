/*
 * Checks a book file's bytes against the whole-book rules, decoding them as code page 932.
 * bookFault reports only the first fault, in a fixed order: invalid bytes, stray line breaks, too
 * few lines, then each record's commas and number. bookRecords trusts the bytes and drops the ten
 * classification lines.
 */
#include "support/whole_book.h"

#include "book/cp932.h"

namespace testsupport {
namespace {

constexpr int kItemLines = 10;
constexpr int kValues = 14;

QStringList lines(const QByteArray &bytes)
{
    return cp932::decode(bytes).text.split(QStringLiteral("\r\n"));
}

} // namespace

QString bookFault(const QByteArray &bytes)
{
    const cp932::Decoded decoded = cp932::decode(bytes);
    if (decoded.hadInvalidBytes)
        return QStringLiteral("bytes that are not code page 932");
    const QStringList all = decoded.text.split(QStringLiteral("\r\n"));
    // Splitting on CR LF leaves any lone CR or LF inside a line.
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).contains(u'\r') || all.at(i).contains(u'\n'))
            return QStringLiteral("line %1 holds a lone line break").arg(i + 1);
    if (all.size() < kItemLines)
        return QStringLiteral("%1 lines, fewer than the ten classification lines").arg(all.size());
    for (int i = kItemLines; i < all.size(); ++i) {
        const QStringList values = all.at(i).split(u',');
        const int record = i - kItemLines + 1;
        // Line index 10 is record 1; fourteen values each ending in a comma split into fifteen
        // parts, the last empty.
        if (values.size() != kValues + 1 || !values.constLast().isEmpty())
            return QStringLiteral("record %1 has %2 commas, not fourteen ending the line: %3")
                .arg(record).arg(values.size() - 1).arg(all.at(i));
        if (values.constFirst() != QString::number(record))
            return QStringLiteral("record %1 is numbered %2").arg(record).arg(values.constFirst());
    }
    return {};
}

QStringList bookRecords(const QByteArray &bytes)
{
    return lines(bytes).mid(kItemLines);
}

} // namespace testsupport
