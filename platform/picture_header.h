#pragma once
// A picture's size read from the first bytes of its file, without a
// decoder: measuring a thousand photos for a page needs nothing more.

#include <QByteArray>
#include <QSize>

namespace pictureheader {

// The size of the JPEG, PNG, GIF or BMP picture whose file starts with
// head, upright: a JPEG's frame turned by its EXIF orientation (5 to 8 swap
// width and height), as Qt's decoder gives it. Invalid when head is of
// another kind, damaged, or ends before the size (a JPEG: before its
// picture data, after which no EXIF block may come; it may hold 64 KiB of
// EXIF before it).
QSize uprightSize(const QByteArray &head);

} // namespace pictureheader
