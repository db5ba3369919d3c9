#pragma once
// Pictures as phones and browsers make them, written by the tests: PNG with
// Qt, WebP with cwebp, HEIC and HEIF with heif-enc (Debian's webp and
// libheif-examples), and a HEIC stored sideways with its rotation box, as a
// phone stores a photo taken upright, with write_sideways_heic, the tests'
// own program on libheif (heif-enc 1.15 writes no rotation).

#include <QImage>
#include <QString>

namespace testsupport {

// A picture of four coloured quarters, so that a turned or mirrored copy
// shows at once; with transparent, its right half is see-through.
QImage quarters(QSize size, bool transparent = false);

// Each writes image to path and returns an empty string, or what failed.
QString writeWebp(const QString &path, const QImage &image);
QString writeHeif(const QString &path, const QImage &image);
// upright stored turned a quarter to the left, with the rotation box that
// turns it back (and an EXIF orientation 6 as phones write it beside the
// box, which a reader must not apply a second time).
QString writeSidewaysHeic(const QString &path, const QImage &upright);

// The size of a HEIF picture as stored, before its rotation box turns it;
// invalid when it cannot be read.
QSize storedHeifSize(const QString &path);

// The mean difference of the two pictures' channels, 0 to 255; 255 when
// their sizes differ.
double meanDifference(const QImage &a, const QImage &b);

} // namespace testsupport
