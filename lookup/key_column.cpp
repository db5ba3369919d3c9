#include "lookup/key_column.h"

#include "app/main_window.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

namespace keycolumn {
namespace {

constexpr int kLeft = 4080;
constexpr int kWidth = 3480;
constexpr int kListTop = 120;
// Where the hint under the column begins, and the gaps between the parts.
constexpr int kHintTop = 3150;
constexpr int kGap = 30;

} // namespace

void place(Form2 &w)
{
    const int width = twips::toPixels(kWidth);
    // Room for one row of buttons even with no pick, so that the first pick
    // does not move the line.
    QPushButton probe(QStringLiteral("×"));
    probe.setFont(w.SieveLine->font());
    const int buttonHeight = probe.sizeHint().height();
    const int picksHeight = qMax(buttonHeight, w.SievePicks->layout()->heightForWidth(width));
    const int lineHeight = qMax(w.SieveLine->fontMetrics().lineSpacing(), w.SieveLine->heightForWidth(width));
    const int picksTop = kHintTop - kGap - twips::fromPixels(picksHeight);
    const int lineTop = picksTop - kGap - twips::fromPixels(lineHeight);
    twips::place(w.SievePicks, kLeft, picksTop, kWidth, twips::fromPixels(picksHeight));
    twips::place(w.SieveLine, kLeft, lineTop, kWidth, twips::fromPixels(lineHeight));
    twips::place(w.List1, kLeft, kListTop, kWidth, lineTop - kGap - kListTop);
}

void bringIntoView(Form2 &w)
{
    auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
    if (!scroll)
        return;
    const QRect column = w.List1->geometry().united(w.SieveLine->geometry()).united(w.SievePicks->geometry());
    scroll->ensureVisible(column.center().x(), column.center().y(), column.width() / 2, column.height() / 2);
    scroll->ensureWidgetVisible(w.SievePicks, 0, 0);
}

} // namespace keycolumn
