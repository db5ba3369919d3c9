#pragma once
// An image box: shows its picture stretched to the box's own size, which the
// program sets in twips. Reports mouse presses, for the click that opens the
// enlarged view and for the right button that opens a pop-up menu.

#include "platform/lazy_picture.h"

#include <QWidget>

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    // A picture drawn only when it is first needed (shown or asked for), so
    // that boxes hidden at start cost nothing at start.
    void setPicture(std::function<QImage()> draw);
    void clearPicture();
    const QImage &picture() const;
    // Whether image is its picture, without drawing one not drawn yet.
    bool holds(const QImage &image) const { return m_picture.holds(image); }

signals:
    void mousePressed(Qt::MouseButton button, const QPoint &globalPosition);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LazyPicture m_picture;
};
