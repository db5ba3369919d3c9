#pragma once
// A picture box that takes the size of its picture and reports its outer
// size in twips, including a 2-pixel sunken frame on each side, as the size
// rules of the program expect. It may hold its picture decoded smaller than
// the picture really is: the reported size is always the picture's own.

#include "platform/lazy_picture.h"

#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    static constexpr int kFramePixels = 2;

    // pixelSize is the picture's own size; when not given, the image's.
    void setPicture(const QImage &image, QSize pixelSize = {});
    // A picture of the given size drawn only when it is first needed.
    void setPicture(QSize pixelSize, std::function<QImage()> draw);
    void clearPicture();
    const QImage &picture() const;
    QSize pixelSize() const { return m_pixelSize; }
    bool hasPicture() const { return m_picture.isSet(); }

    int widthTwips() const;
    int heightTwips() const;

signals:
    // After every change of the picture, whoever made it.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeSize(QSize pixelSize);

    LazyPicture m_picture;
    QSize m_pixelSize;
};
