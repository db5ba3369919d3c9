#include "platform/full_text_tip.h"

#include "platform/event_hook.h"
#include "platform/plain_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

namespace fulltexttip {
namespace {

// The text a box shows and the width it has for it.
struct Shown {
    QString text;
    int room = 0;
};

Shown shownText(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        // The frame and the text margins of a line edit take a few pixels.
        constexpr int kEditMargins = 8;
        return {edit->text(), edit->contentsRect().width() - kEditMargins};
    }
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        constexpr int kComboMargins = 10;
        return {combo->currentText(), combo->width() - arrow - kComboMargins};
    }
    if (auto *label = qobject_cast<QLabel *>(box))
        return {label->wordWrap() ? QString() : label->text(), label->contentsRect().width()};
    return {};
}

// Shows text at the help event's place when it is wider than room; true
// when the event was a tooltip request.
bool tipWhenCut(QEvent *event, QWidget *widget, const QString &text, int room)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    if (!text.isEmpty() && widget->fontMetrics().horizontalAdvance(text) > room)
        QToolTip::showText(help->globalPos(), plaintext::tip(text), widget);
    else
        QToolTip::hideText();
    return true;
}

} // namespace

void showWhenCut(QWidget *box)
{
    new EventHook(box, [box](QEvent *event) {
        if (event->type() != QEvent::ToolTip)
            return false;
        const Shown shown = shownText(box);
        return tipWhenCut(event, box, shown.text, shown.room);
    });
}

void showEntriesWhenCut(QAbstractItemView *list)
{
    QWidget *viewport = list->viewport();
    new EventHook(viewport, [list, viewport](QEvent *event) {
        if (event->type() != QEvent::ToolTip)
            return false;
        const QModelIndex index = list->indexAt(static_cast<QHelpEvent *>(event)->pos());
        const QRect cell = list->visualRect(index);
        const int room = qMin(cell.right(), viewport->width()) - cell.left() - 4;
        return tipWhenCut(event, viewport, index.data().toString(), room);
    });
}

} // namespace fulltexttip
