/*
 * Filters record lines by plain, case-sensitive substring, with a lone asterisk keeping every
 * line, and works out whether the stepping buttons stop after a list click. afterListClick sets
 * the two flags that the caption methods later read.
 */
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
    // An asterisk returns the input list whole and in its order. Any other text, including text
    // with an asterisk among other characters, goes through matchingLines.
    return asksForAllRecords(searchText) ? recordLines : matchingLines(recordLines, searchText);
}

QString RecordStepping::backCaption() const
{
    return backStopped ? captions::stop() : captions::back();
}

QString RecordStepping::forwardCaption() const
{
    return forwardStopped ? captions::stop() : captions::forward();
}

RecordStepping afterListClick(RecordStepping stepping, int index, int count)
{
    stepping.backStopped = index == 0;
    stepping.forwardStopped = index == count - 1;
    return stepping;
}

} // namespace lookup
