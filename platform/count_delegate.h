#pragma once
// Draws the entries of a value box's open list with, where one is given, how
// many records a pick of the entry would keep: right-aligned and quieter
// than the value, yet legible on the list's colour. A value too long for the
// room the count leaves is shortened with an ellipsis; the count is drawn
// whole. An entry that would keep none is greyed (it can still be picked);
// one that would keep them all is marked as changing nothing. The entry's
// text stays the value.

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace countdelegate {

// The item data the delegate draws: the count (an int; none, no count) and
// whether it is every record the pick chooses from.
constexpr int kCountRole = Qt::UserRole + 1;
constexpr int kKeepsAllRole = Qt::UserRole + 2;

// What an entry with a count shows, and where: the value (shortened when it
// must be) and the count, each in the rectangle its text is drawn in, and the
// colour of the count.
struct Parts {
    QString value;
    QRect valueRect;
    QString count;
    QRect countRect;
    QFont countFont;
    QColor countColor;
};

class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The parts of an entry with a count drawn with option.
    Parts parts(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

// The count as the list shows it: "2件", "5件・変化なし".
QString countText(int count, bool keepsAll);

// The parts of entry index as its list shows them now; index must have a
// count and view a CountDelegate.
Parts shownParts(const QAbstractItemView *view, const QModelIndex &index);

} // namespace countdelegate
