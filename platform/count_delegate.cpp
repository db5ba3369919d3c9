#include "platform/count_delegate.h"

#include "platform/contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace countdelegate {
namespace {

// Room for the widest count a book can have, beside the value.
const QString kWidestCount = QStringLiteral("991件・変化なし");
constexpr int kGap = 12;

QFont countFont(const QFont &valueFont)
{
    QFont small = valueFont;
    small.setPointSizeF(valueFont.pointSizeF() * 0.85);
    return small;
}

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Quieter than the value, but never too pale to read on background.
QColor quietOn(const QStyleOptionViewItem &option, const QColor &background)
{
    return contrast::legible(option.palette.color(QPalette::Disabled, QPalette::Text), background);
}

} // namespace

QString countText(int count, bool keepsAll)
{
    return keepsAll ? QStringLiteral("%1件・変化なし").arg(count) : QStringLiteral("%1件").arg(count);
}

Parts CountDelegate::parts(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // A value box's entries have neither icon nor check box: the text takes
    // the entry's width but for the margin the style leaves on either side.
    const int margin = styleOf(shown)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown.widget) + 1;
    QRect text = shown.rect.adjusted(margin, 0, -margin, 0);
    // An entry wider than the open list (on a narrow screen) shows its
    // count within what the list shows of it.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(shown.widget))
        text.setRight(qMin(text.right(), view->viewport()->rect().right() - margin));
    Parts parts;
    parts.countFont = countFont(shown.font);
    parts.count = countText(index.data(kCountRole).toInt(), index.data(kKeepsAllRole).toBool());
    const int countWidth = QFontMetrics(parts.countFont).horizontalAdvance(parts.count);
    parts.countRect = QRect(text.right() + 1 - countWidth, text.top(), countWidth, text.height());
    const int room = qMax(0, parts.countRect.left() - kGap - text.left());
    parts.value = shown.fontMetrics.elidedText(shown.text, Qt::ElideRight, room);
    parts.valueRect = QRect(text.left(), text.top(), shown.fontMetrics.horizontalAdvance(parts.value), text.height());
    const bool selected = shown.state & QStyle::State_Selected;
    parts.countColor = selected ? contrast::legible(shown.palette.color(QPalette::HighlightedText),
                                                    shown.palette.color(QPalette::Highlight))
                                : quietOn(shown, shown.palette.color(QPalette::Base));
    return parts;
}

void CountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.data(kCountRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Parts parts = this->parts(option, index);
    // The style draws the entry's background; its value and count are
    // drawn here, each in its own rectangle.
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    shown.text.clear();
    styleOf(shown)->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    QColor valueColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected && index.data(kCountRole).toInt() == 0)
        valueColor = quietOn(option, option.palette.color(QPalette::Base));
    painter->setPen(valueColor);
    painter->setFont(shown.font);
    painter->drawText(parts.valueRect, Qt::AlignLeft | Qt::AlignVCenter, parts.value);
    painter->setFont(parts.countFont);
    painter->setPen(parts.countColor);
    painter->drawText(parts.countRect, Qt::AlignRight | Qt::AlignVCenter, parts.count);
    painter->restore();
}

QSize CountDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += kGap + QFontMetrics(countFont(option.font)).horizontalAdvance(kWidestCount);
    return size;
}

Parts shownParts(const QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.widget = view;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);

    if (view->selectionModel() && view->selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    const auto *delegate = static_cast<const CountDelegate *>(view->itemDelegateForIndex(index));
    return delegate->parts(option, index);
}

} // namespace countdelegate
