#pragma once
// A picture box that takes the size of its picture and reports its outer
// size in twips, including a 2-pixel sunken frame on each side, as the size
// rules of the program expect. It may hold its picture decoded smaller than
// the picture really is: the reported size is always the picture's own.

#include "platform/lazy_picture.h"

#include <QWidget>

#include <future>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    static constexpr int kFramePixels = 2;

    // pixelSize is the picture's own size; when not given, the image's.
    // sourceFile is the file the picture was read from, if any.
    void setPicture(const QImage &image, QSize pixelSize = {}, const QString &sourceFile = {});
    // A picture of the given size drawn only when it is first needed.
    void setPicture(QSize pixelSize, std::function<QImage()> draw, const QString &sourceFile = {});
    // A picture of the given size that another thread is decoding. Until it
    // is ready the box is drawn without it, so that no paint waits for it;
    // then pictureChanged comes again. Whoever asks for it meanwhile waits.
    void setPicture(QSize pixelSize, std::shared_future<QImage> decoding, const QString &sourceFile = {});
    void clearPicture();
    // False only while a picture set from another thread is still decoding.
    bool isPictureReady() const;
    // True from the moment a picture is set from another thread until the
    // box has taken in the end of its decode, even when a newer picture
    // replaced it meanwhile: the box is then quiet.
    bool isDecoding() const { return m_decodesUnderway > 0; }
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
    // When the box has taken in the end of a decode set from another
    // thread, the picture's own or, quietly, one that a newer picture
    // replaced meanwhile.
    void decodingEnded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeSize(QSize pixelSize);
    void forgetDecoding();
    void decodingFinished(quint64 generation);

    LazyPicture m_picture;
    // Counts the pictures set, so that a decode that finishes after a newer
    // picture was set does not announce itself.
    quint64 m_generation = 0;
    std::shared_future<QImage> m_decoding;
    // Waits for m_decoding and posts its end back to the box.
    std::future<void> m_watcher;
    // The decodes whose end has not come back to the box yet.
    int m_decodesUnderway = 0;
    QSize m_pixelSize;
    QString m_sourceFile;
};
