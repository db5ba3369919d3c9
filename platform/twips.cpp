/*
 * Keeps each placed widget's exact twips in a dynamic property beside its rounded pixel geometry.
 * rect() trusts those twips only while the geometry still equals what place() made of them. The
 * setters read through rect(), so the sides they leave alone keep their unrounded twips.
 */
#include "platform/twips.h"

#include <QVariant>

namespace twips {
namespace {
constexpr const char *kProperty = "twipsRect";
}

void place(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    w->setProperty(kProperty, r);
    w->setGeometry(toPixels(left), toPixels(top), qMax(0, toPixels(width)), qMax(0, toPixels(height)));
}

QRect rect(const QWidget *w)
{
    const QVariant stored = w->property(kProperty);
    const QRect pixels = w->geometry();
    // A widget moved or resized since it was placed reports its new pixels.
    if (stored.isValid()) {
        const QRect r = stored.toRect();
        // The check rounds and clamps exactly as place() does. For example, a width of 20 twips
        // becomes round(1.33) = 1 pixel and still reads back as 20, not 15.
        if (toPixels(r.left()) == pixels.left() && toPixels(r.top()) == pixels.top()
            && qMax(0, toPixels(r.width())) == pixels.width()
            && qMax(0, toPixels(r.height())) == pixels.height())
            return r;
    }
    return QRect(fromPixels(pixels.left()), fromPixels(pixels.top()),
                 fromPixels(pixels.width()), fromPixels(pixels.height()));
}

void setTop(QWidget *w, int value)
{
    const QRect r = rect(w);
    place(w, r.left(), value, r.width(), r.height());
}

void setWidth(QWidget *w, int value)
{
    const QRect r = rect(w);
    place(w, r.left(), r.top(), value, r.height());
}

void setHeight(QWidget *w, int value)
{
    const QRect r = rect(w);
    place(w, r.left(), r.top(), r.width(), value);
}

} // namespace twips
