#pragma once
// Drawing in bands of rows. Qt hands every drawing of 96 rows or more to its
// thread pool and waits until the pool has done it; waking the pool's
// threads takes far longer than such a drawing, and while other threads keep
// the cores (the gallery's), a paint waited milliseconds for each. Drawn a
// band at a time, each clipped to fewer rows, the drawing stays on the
// painting thread; the pixels are the same.

#include <QIconEngine>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;

namespace bandedpaint {

// How many of the painter's rows Qt draws on the painting thread.
int rowsDrawnAlone(const QPainter *painter);

// Calls draw once for each band of area, with the painter clipped to it.
void drawInBands(QPainter *painter, const QRect &area, const std::function<void()> &draw);

// An icon that draws itself in bands. The icon it shows is got from icon()
// when first drawn or measured, so that one read from files costs nothing
// until then.
class IconEngine : public QIconEngine {
public:
    explicit IconEngine(std::function<QIcon()> icon);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine *clone() const override;

private:
    struct Shown {
        std::function<QIcon()> get;
        QIcon icon;
    };
    const QIcon &icon();

    std::shared_ptr<Shown> m_shown;
};

} // namespace bandedpaint
