#pragma once
// Writes JPEG files as phones and cameras do: the pixels as the sensor took
// them and an EXIF orientation tag that tells viewers how to turn them
// upright. (Qt's own writer turns the pixels instead and writes no tag.)

#include <QByteArray>
#include <QImage>
#include <QString>

namespace exifjpeg {

// An APP1 segment holding an EXIF block with only the orientation tag (1 to
// 8), in the byte order given: "II" little-endian, "MM" big-endian.
QByteArray orientationSegment(const QByteArray &byteOrder, quint16 orientation);

// Writes stored, unturned, with the orientation tag given.
bool write(const QImage &stored, quint16 orientation, const QString &path, int quality = 90,
           bool progressive = false);

} // namespace exifjpeg
