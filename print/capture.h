#pragma once
// A window's client area as a picture, as it shows now, at a density fit
// for paper.

#include <QImage>

class QWidget;

// Pixels of the capture for one pixel of the screen (96 an inch, 15 twips a
// pixel): 312 an inch. The capture is printed at the size of the picture box
// that holds it, frame included, or smaller: at most 679 pixels across for
// 675, so the page never gets fewer than 300 pixels an inch.
constexpr double kCaptureScale = 3.25;

// Renders the form afresh at scale times its pixels rather than copying the
// screen, so that controls just hidden are surely gone, windows lying over
// it do not show, and text is drawn as sharp as the density allows. The
// image's device pixel ratio is scale: its logical size is the form's.
QImage CaptureFormClient(QWidget *form, double scale = kCaptureScale);
