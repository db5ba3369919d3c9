#include "lookup/identification_key.h"

#include "book/book_file.h"
#include "book/book_lines.h"
#include "lookup/look_up_rules.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace idkey {
namespace {

QString chosenValue(const QString &recordLine, int item)
{
    return booklines::splitRecordLine(recordLine)[booklines::kFirstValue + item];
}

} // namespace

bool keeps(const QString &recordLine, const Pick &pick, bool itemOnly)
{
    return itemOnly ? chosenValue(recordLine, pick.item) == pick.value : lookup::lineMatches(recordLine, pick.value);
}

QStringList kept(const QStringList &recordLines, const Pick &pick, bool itemOnly)
{
    return keptByAll(recordLines, {pick}, itemOnly);
}

QList<int> counts(const QStringList &recordLines, int item, const QStringList &values, bool itemOnly)
{
    QList<int> result;
    result.reserve(values.size());
    for (const QString &value : values) {
        int count = 0;
        for (const QString &line : recordLines)
            count += keeps(line, {item, value}, itemOnly) ? 1 : 0;
        result << count;
    }
    return result;
}

QList<NearMiss> missingOne(const QStringList &recordLines, const QList<Pick> &picks, bool itemOnly)
{
    QList<NearMiss> result;
    if (picks.size() < 2)
        return result;
    for (const QString &line : recordLines) {
        int missed = -1;
        int misses = 0;
        for (int k = 0; k < picks.size() && misses < 2; ++k) {
            if (!keeps(line, picks.at(k), itemOnly)) {
                missed = k;
                ++misses;
            }
        }
        if (misses == 1)
            result << NearMiss{line, missed};
    }
    return result;
}

QString listedCount(const QStringList &listed, int nearMisses, int bookRecords)
{
    const qsizetype distinct = QSet<QString>(listed.cbegin(), listed.cend()).size();
    QString text = QStringLiteral("%1件").arg(distinct);
    if (distinct < listed.size())
        text += QStringLiteral("・2回表示あり");
    if (nearMisses > 0)
        text += QStringLiteral("＋1つ違い%1件").arg(nearMisses);
    return text + QStringLiteral("（全%1件）").arg(bookRecords);
}

QStringList keptByAll(const QStringList &recordLines, const QList<Pick> &picks, bool itemOnly)
{
    QStringList result;
    // Room for every line: growing a list of a thousand lines step by step
    // copies it again and again.
    result.reserve(recordLines.size());
    for (const QString &line : recordLines) {
        bool all = true;
        for (const Pick &pick : picks)
            all = all && keeps(line, pick, itemOnly);
        if (all)
            result << line;
    }
    return result;
}

int bestNextItem(const QStringList &recordLines)
{
    if (recordLines.size() < 2)
        return -1;
    // An item has a handful of values: each is found among those met so far
    // by its length and first letter before it is compared whole, which
    // takes less than hashing it. The values are views into the lines: a
    // list of a thousand records is grouped without copying a value.
    struct Group {
        QStringView value;
        int size = 0;
    };
    std::array<std::vector<Group>, bookfile::kItemCount> groups;
    for (std::vector<Group> &item : groups)
        item.reserve(16);
    for (const QString &line : recordLines) {
        qsizetype start = 0;
        for (int position = 0; position < booklines::kRecordValueCount; ++position) {
            const qsizetype comma = line.indexOf(u',', start);
            const QStringView value = comma < 0 ? QStringView() : QStringView(line).mid(start, comma - start);
            if (position >= booklines::kFirstValue) {
                std::vector<Group> &item = groups[position - booklines::kFirstValue];
                const auto same = std::find_if(item.begin(), item.end(), [&](const Group &group) {
                    return group.value.size() == value.size()
                           && (value.isEmpty() || group.value.front() == value.front()) && group.value == value;
                });
                if (same == item.end())
                    item.push_back({value, 1});
                else
                    ++same->size;
            }
            start = comma < 0 ? line.size() : comma + 1;
        }
    }
    int best = -1;
    double bestEntropy = 0;
    const double total = recordLines.size();
    for (int item = 0; item < bookfile::kItemCount; ++item) {
        double entropy = 0;
        for (const Group &group : groups[item]) {
            const double share = group.size / total;
            entropy -= share * std::log2(share);
        }
        // A single group (every line alike) has no entropy and is never best.
        if (groups[item].size() > 1 && entropy > bestEntropy + 1e-12) {
            best = item;
            bestEntropy = entropy;
        }
    }
    return best;
}

Relief deadEndRelief(const QStringList &bookLines, const QList<Pick> &picks, bool itemOnly)
{
    Relief relief;
    for (int dropped = 0; dropped < picks.size(); ++dropped) {
        QList<Pick> others = picks;
        others.removeAt(dropped);
        const int count = keptByAll(bookLines, others, itemOnly).size();
        if (count > relief.count)
            relief = {dropped, count};
    }
    return relief;
}

QString folded(const QString &text)
{
    // Compatibility composition makes full-width ASCII and the ideographic
    // space half width, and half-width katakana full width with their voiced
    // marks composed.
    QString result = text.normalized(QString::NormalizationForm_KC);
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        // Hiragana ぁ to ゖ and the iteration marks ゝ ゞ, as katakana.
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return result.toCaseFolded();
}

QStringList looseSearchLines(const QStringList &recordLines, const QString &searchText)
{
    if (lookup::asksForAllRecords(searchText))
        return recordLines;
    const QString wanted = folded(searchText);
    // Folding is most of a search's work, and a person searches the same
    // book again and again: each line is folded once and kept, under its
    // own text, so that a changed or added record is folded afresh. The
    // lines of one book are few; the kept ones are let go when they grow
    // past two books' worth, so lines of books closed long ago do not stay.
    static QMutex keeping;
    static QHash<QString, QString> foldedLines;
    constexpr qsizetype kMostKept = 2 * bookfile::kMaxLines;
    const QMutexLocker locked(&keeping);
    if (foldedLines.size() > kMostKept)
        foldedLines.clear();
    QStringList result;
    for (const QString &line : recordLines) {
        auto kept = foldedLines.constFind(line);
        if (kept == foldedLines.cend())
            kept = foldedLines.insert(line, folded(line));
        if (kept->contains(wanted))
            result << line;
    }
    return result;
}

} // namespace idkey
