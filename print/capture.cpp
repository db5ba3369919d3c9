#include "print/capture.h"

#include <QPixmap>
#include <QWidget>

QImage CaptureFormClient(QWidget *form)
{
    return form->grab().toImage();
}
