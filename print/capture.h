#pragma once
// A window's client area as a picture, at screen pixels, as it shows now.

#include <QImage>

class QWidget;

// Renders the form afresh rather than copying the screen, so that controls
// just hidden are surely gone and windows lying over it do not show.
QImage CaptureFormClient(QWidget *form);
