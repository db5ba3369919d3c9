/*
 * A framed widget that sizes itself, in twips, to hold its picture plus kFramePixels of frame on
 * each side. The picture is held in a LazyPicture, so a drawing function runs only at first paint
 * or first call of picture(). Both setPicture forms go through takeSize, which records the
 * picture's own pixel size, resizes the box in place, repaints and emits pictureChanged.
 * clearPicture empties the picture and source file but keeps the size.
 */
#include "platform/picture_box.h"

#include "platform/twips.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &image, QSize pixelSize, const QString &sourceFile)
{
    m_picture.set(image);
    m_sourceFile = sourceFile;
    // A given pixelSize wins over the image's, so a picture decoded smaller still sizes the box as
    // the real picture and is stretched to fill it.
    takeSize(pixelSize.isValid() ? pixelSize : image.size());
}

void PictureBox::setPicture(QSize pixelSize, std::function<QImage()> draw, const QString &sourceFile)
{
    m_picture.set(std::move(draw));
    m_sourceFile = sourceFile;
    takeSize(pixelSize);
}

void PictureBox::takeSize(QSize pixelSize)
{
    m_pixelSize = pixelSize;
    // Example: a 100×80 picture with 2-pixel frames gives a box of 104×84 pixels, converted to
    // twips.
    const int frame = 2 * kFramePixels;
    // Left and top are read back and set again, so only the size changes.
    twips::place(this, twips::left(this), twips::top(this),
                 twips::fromPixels(m_pixelSize.width() + frame),
                 twips::fromPixels(m_pixelSize.height() + frame));
    update();
    emit pictureChanged();
}

const QImage &PictureBox::picture() const
{
    return m_picture.get();
}

void PictureBox::clearPicture()
{
    // The box keeps its size, as a self-sizing box does without a picture.
    m_picture.set(QImage());
    m_sourceFile.clear();
    update();
    emit pictureChanged();
}

int PictureBox::widthTwips() const { return twips::width(this); }
int PictureBox::heightTwips() const { return twips::height(this); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(kFramePixels, kFramePixels, -kFramePixels, -kFramePixels);
    // The image is stretched over the inner rect, whatever size it was decoded at.
    if (const QImage &image = picture(); !image.isNull())
        painter.drawImage(inner, image);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFramePixels;
    frame.state |= QStyle::State_Sunken;
    // The sunken frame is drawn last, in the kFramePixels band the inner rect leaves free.
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}
