/*
 * Paints a list entry as the standard delegate does, then draws any kMarkRole string right after
 * the entry's text. The mark uses a font three quarters the text's size, in kQuiet, or in the
 * palette's highlighted text colour on a selected row. sizeHint widens the standard hint by the
 * mark's width in that smaller font, so the view gives it room.
 */
#include "platform/mark_delegate.h"

#include <QApplication>
#include <QPainter>

namespace markdelegate {
namespace {

// Dark enough on white for small text (7 : 1).
const QColor kQuiet(0x59, 0x59, 0x59);

} // namespace

void MarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString mark = index.data(kMarkRole).toString();
    if (mark.isEmpty())
        return;
    QStyleOptionViewItem shown = option;
    // The option as passed lacks the item's text; initStyleOption fills in text and font from the
    // index so the text can be measured.
    initStyleOption(&shown, index);
    const QStyle *style = shown.widget ? shown.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, shown.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown.widget) + 1;
    // Where the text ends. Example: a text rect at left 20, margin 3 and a text 100 pixels wide
    // put the mark from x = 123 to the text rect's right edge.
    const int after = text.left() + margin + shown.fontMetrics.horizontalAdvance(shown.text);
    painter->save();
    QFont small = shown.font;
    small.setPointSizeF(shown.font.pointSizeF() * 0.75);
    painter->setFont(small);
    // On a selected row the mark takes the row's highlighted text colour instead of the fixed
    // grey.
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText) : kQuiet);
    painter->drawText(QRect(after, text.top(), text.right() - after, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      mark);
    painter->restore();
}

QSize MarkDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString mark = index.data(kMarkRole).toString();
    if (!mark.isEmpty()) {
        QFont small = option.font;
        small.setPointSizeF(option.font.pointSizeF() * 0.75);
        // Only the width grows; the height stays as the standard hint gives it.
        size.rwidth() += QFontMetrics(small).horizontalAdvance(mark);
    }
    return size;
}

} // namespace markdelegate
