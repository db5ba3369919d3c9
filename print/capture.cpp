#include "print/capture.h"

#include <QWidget>

#include <cmath>

QImage CaptureFormClient(QWidget *form, double scale)
{
    // Whole pixels, rounded up, so that the density is never below the one asked for.
    const QSize pixels(int(std::ceil(form->width() * scale)), int(std::ceil(form->height() * scale)));
    QImage capture(pixels, QImage::Format_RGB32);
    capture.fill(Qt::white);
    capture.setDevicePixelRatio(scale);
    form->render(&capture);
    return capture;
}
