#include "lookup/look_up_rules.h"

#include "app/state_captions.h"

namespace lookup {

bool lineMatches(const QString &recordLine, const QString &value)
{
    return recordLine.contains(value, Qt::CaseSensitive);
}

QStringList matchingLines(const QStringList &recordLines, const QString &value)
{
    QStringList kept;
    for (const QString &line : recordLines)
        if (lineMatches(line, value))
            kept.append(line);
    return kept;
}

bool asksForAllRecords(const QString &searchText)
{
    return searchText == QStringLiteral("*") || searchText == QStringLiteral("＊");
}

QStringList searchLines(const QStringList &recordLines, const QString &searchText)
{
    return asksForAllRecords(searchText) ? recordLines : matchingLines(recordLines, searchText);
}

SteppingCaptions captionsAfterListClick(int index, int count)
{
    const QString stop = captions::stop();
    return {index == 0 ? stop : captions::back(), index == count - 1 ? stop : captions::forward()};
}

} // namespace lookup
