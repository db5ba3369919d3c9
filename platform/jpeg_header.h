#pragma once
// The size of a JPEG picture read from its markers alone, without the
// decoder: the frame's size and the EXIF orientation are all that measuring
// a thousand photos for a page needs.

#include <QSize>

class QIODevice;

namespace jpegheader {

// The frame's size turned upright by the EXIF orientation (5 to 8 swap width
// and height); invalid when device does not hold a JPEG whose markers lead
// to a frame header before the picture data.
QSize uprightSize(QIODevice &device);

} // namespace jpegheader
