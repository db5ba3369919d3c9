#pragma once
// Draws a list's entries with, where one is given, a mark beside the text:
// quieter than the text, so that the name still reads first. The entry's
// text stays the name.

#include <QStyledItemDelegate>

namespace markdelegate {

// The item data the delegate draws after the text: a string.
constexpr int kMarkRole = Qt::UserRole + 3;

class MarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace markdelegate
