#pragma once
// Draws the entries of a value box's open list with, where one is given, how
// many records a pick of the entry would keep: right-aligned and quieter
// than the value. An entry that would keep none is greyed (it can still be
// picked); one that would keep them all is marked as changing nothing. The
// entry's text stays the value.

#include <QStyledItemDelegate>

namespace countdelegate {

// The item data the delegate draws: the count (an int; none, no count) and
// whether it is every record the pick chooses from.
constexpr int kCountRole = Qt::UserRole + 1;
constexpr int kKeepsAllRole = Qt::UserRole + 2;

class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The count as the list shows it: "2件", "5件・変化なし".
QString countText(int count, bool keepsAll);

} // namespace countdelegate
