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
    // sourceFile is the file the picture was read from, if any.
    void setPicture(const QImage &image, QSize pixelSize = {}, const QString &sourceFile = {});
    // A picture of the given size drawn only when it is first needed.
    void setPicture(QSize pixelSize, std::function<QImage()> draw, const QString &sourceFile = {});
    void clearPicture();
    const QImage &picture() const;
    QSize pixelSize() const { return m_pixelSize; }
    // The file the picture came from, for whoever needs it sharper than it
    // is held; empty for a picture that was drawn or pasted.
    QString sourceFile() const { return m_sourceFile; }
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
    QString m_sourceFile;
};
