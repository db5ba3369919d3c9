/*
 * Implements a QIconEngine that builds its QIcon only when a method first needs it, then forwards
 * every call to that icon. icon() runs the stored function once and keeps the result in a Deferred
 * held by shared_ptr. Copies made by clone() therefore share both the function and the icon it
 * produced.
 */
#include "platform/deferred_icon.h"

#include <QGuiApplication>
#include <QPainter>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> get)
    : m_deferred(std::make_shared<Deferred>(Deferred{std::move(get), {}}))
{
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's own picture icons draw: rect has the icon's own size.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    // The device's pixel ratio is passed so that the pixmap is rendered at device resolution and
    // then drawn into rect in logical pixels.
    painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // size is in device pixels; the icon asks its engine for the same.
    return icon().pixmap(QSizeF(size / scale).toSize(), scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull()
{
    return icon().isNull();
}

QIconEngine *DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

const QIcon &DeferredIconEngine::icon()
{
    // get is cleared after its one call, so later calls return the stored icon. This holds even
    // when get returned a null icon.
    if (m_deferred->get) {
        m_deferred->icon = m_deferred->get();
        m_deferred->get = nullptr;
    }
    return m_deferred->icon;
}
