#include "platform/count_delegate.h"

#include <QPainter>

namespace countdelegate {
namespace {

// Room for the widest count a book can have, beside the value.
const QString kWidestCount = QStringLiteral("991件・変化なし");
constexpr int kGap = 12;

} // namespace

QString countText(int count, bool keepsAll)
{
    return keepsAll ? QStringLiteral("%1件・変化なし").arg(count) : QStringLiteral("%1件").arg(count);
}

void CountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant count = index.data(kCountRole);
    if (!count.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem shown = option;
    const QColor quiet = option.palette.color(QPalette::Disabled, QPalette::Text);
    if (count.toInt() == 0)
        shown.palette.setColor(QPalette::Text, quiet);
    QStyledItemDelegate::paint(painter, shown, index);

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    painter->setFont(small);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : quiet);
    painter->drawText(option.rect.adjusted(0, 0, -kGap / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
                      countText(count.toInt(), index.data(kKeepsAllRole).toBool()));
    painter->restore();
}

QSize CountDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += kGap + option.fontMetrics.horizontalAdvance(kWidestCount);
    return size;
}

} // namespace countdelegate
