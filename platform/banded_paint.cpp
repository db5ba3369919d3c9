/*
 * Splits painting into horizontal bands short enough for Qt to draw them on the painting thread,
 * and wraps an icon so that it paints that way. IconEngine gets its icon only on first use, and
 * copies share that state through a shared pointer, so a clone made earlier still loads the icon
 * just once.
 */
#include "platform/banded_paint.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>

namespace bandedpaint {
namespace {

// Qt draws fewer device rows than this on the painting thread.
constexpr int kRowsDrawnAlone = 95;

} // namespace

int rowsDrawnAlone(const QPainter *painter)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The limit counts device rows, so it is divided by the pixel ratio: at ratio 2, bands are 47
    // rows high; max keeps at least one row.
    return std::max(1, int(kRowsDrawnAlone / scale));
}

void drawInBands(QPainter *painter, const QRect &area, const std::function<void()> &draw)
{
    const int rows = rowsDrawnAlone(painter);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter->save();
        // The last band is cut to the rows left: at ratio 1, a 100-row area is drawn as 95 rows
        // and then 5.
        painter->setClipRect(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)),
                             Qt::IntersectClip);
        draw();
        painter->restore();
    }
}

IconEngine::IconEngine(std::function<QIcon()> icon) : m_shown(std::make_shared<Shown>(Shown{std::move(icon), {}}))
{
}

void IconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's own picture icons draw: rect has the icon's own size.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap shown = icon().pixmap(rect.size(), scale, mode, state);
    drawInBands(painter, rect, [&] { painter->drawPixmap(rect, shown); });
}

QPixmap IconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, 1.0, mode, state);
}

QPixmap IconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // size is in device pixels; the icon asks its engine for the same.
    return icon().pixmap(QSizeF(size / scale).toSize(), scale, mode, state);
}

QSize IconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> IconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool IconEngine::isNull()
{
    return icon().isNull();
}

QIconEngine *IconEngine::clone() const
{
    return new IconEngine(*this);
}

const QIcon &IconEngine::icon()
{
    // get is cleared after its one call, so the icon function runs once even when it returns a
    // null icon.
    if (m_shown->get) {
        m_shown->icon = m_shown->get();
        m_shown->get = nullptr;
    }
    return m_shown->icon;
}

} // namespace bandedpaint
