#include "platform/picture_box.h"

#include "platform/twips.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &image, QSize pixelSize)
{
    m_picture = image;
    m_pixelSize = pixelSize.isValid() ? pixelSize : image.size();
    const int frame = 2 * kFramePixels;
    twips::place(this, twips::left(this), twips::top(this),
                 twips::fromPixels(m_pixelSize.width() + frame),
                 twips::fromPixels(m_pixelSize.height() + frame));
    update();
    emit pictureChanged();
}

void PictureBox::clearPicture()
{
    // The box keeps its size, as a self-sizing box does without a picture.
    m_picture = QImage();
    update();
    emit pictureChanged();
}

int PictureBox::widthTwips() const { return twips::width(this); }
int PictureBox::heightTwips() const { return twips::height(this); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(kFramePixels, kFramePixels, -kFramePixels, -kFramePixels);
    if (!m_picture.isNull())
        painter.drawImage(inner, m_picture);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFramePixels;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}
