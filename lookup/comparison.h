#pragma once
// Candidates side by side: which items tell a few records apart. When a
// handful is left, the question is no longer which item splits them best but
// what to look at to tell them apart.

#include <QList>
#include <QStringList>

namespace comparison {

struct ItemRows {
    QList<int> differing;   // items where the records' values are not all the same
    QList<int> agreeing;    // items where every record has the same value
};

// The given items (0 to 9), sorted into those that tell recordLines apart
// and those that do not, each in the given order.
ItemRows itemRows(const QStringList &recordLines, const QList<int> &items);

} // namespace comparison
