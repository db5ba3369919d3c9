/*
 * A widget that paints its picture stretched over its whole rect. The picture is held in a
 * LazyPicture, so one given as a drawing function is drawn only when painting or picture() first
 * asks for it. Each setPicture schedules a repaint.
 */
#include "platform/image_box.h"

#include <QMouseEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget *parent) : QWidget(parent) {}

void ImageBox::setPicture(const QImage &image)
{
    m_picture.set(image);
    update();
}

void ImageBox::setPicture(std::function<QImage()> draw)
{
    m_picture.set(std::move(draw));
    update();
}

const QImage &ImageBox::picture() const
{
    return m_picture.get();
}

void ImageBox::clearPicture()
{
    setPicture(QImage());
}

void ImageBox::paintEvent(QPaintEvent *)
{
    const QImage &image = picture();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->globalPosition().toPoint());
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release after the pointer was dragged outside the box is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
