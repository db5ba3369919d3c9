#pragma once
// An icon got only when it is first drawn or measured, so that an icon that
// may never show costs nothing until it does.

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> get);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine *clone() const override;

private:
    // Shared by the copies Qt makes of the icon, so that it is got once.
    struct Deferred {
        std::function<QIcon()> get;
        QIcon icon;
    };
    const QIcon &icon();

    std::shared_ptr<Deferred> m_deferred;
};
