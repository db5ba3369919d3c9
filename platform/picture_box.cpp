#include "platform/picture_box.h"

#include "platform/twips.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <chrono>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

PictureBox::~PictureBox()
{
    // The watcher posts to this box: it must have finished before the box goes.
    if (m_watcher.valid())
        m_watcher.wait();
}

void PictureBox::setPicture(const QImage &image, QSize pixelSize, const QString &sourceFile)
{
    forgetDecoding();
    m_picture.set(image);
    m_sourceFile = sourceFile;
    takeSize(pixelSize.isValid() ? pixelSize : image.size());
}

void PictureBox::setPicture(QSize pixelSize, std::function<QImage()> draw, const QString &sourceFile)
{
    forgetDecoding();
    m_picture.set(std::move(draw));
    m_sourceFile = sourceFile;
    takeSize(pixelSize);
}

void PictureBox::setPicture(QSize pixelSize, std::shared_future<QImage> decoding, const QString &sourceFile)
{
    forgetDecoding();
    m_decoding = decoding;
    m_picture.set([decoding] { return decoding.get(); });
    m_sourceFile = sourceFile;
    ++m_decodesUnderway;
    // Replacing a watcher waits for the one before, which is only ever the
    // decode of an earlier export's last picture.
    m_watcher = std::async(std::launch::async, [this, decoding, generation = m_generation] {
        decoding.wait();
        QMetaObject::invokeMethod(this, [this, generation] { decodingFinished(generation); }, Qt::QueuedConnection);
    });
    takeSize(pixelSize);
}

bool PictureBox::isPictureReady() const
{
    return !m_decoding.valid() || m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureBox::forgetDecoding()
{
    ++m_generation;
    m_decoding = {};
}

void PictureBox::decodingFinished(quint64 generation)
{
    --m_decodesUnderway;
    if (generation == m_generation) {
        update();
        emit pictureChanged();
    }
    emit decodingEnded();
}

void PictureBox::takeSize(QSize pixelSize)
{
    m_pixelSize = pixelSize;
    const int frame = 2 * kFramePixels;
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
    forgetDecoding();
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
    if (isPictureReady()) {
        if (const QImage &image = picture(); !image.isNull())
            painter.drawImage(inner, image);
    }
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFramePixels;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}
