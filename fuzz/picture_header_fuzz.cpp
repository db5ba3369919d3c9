// Feeds arbitrary bytes to the picture-header reader, which reads the first
// bytes of every picture of a book from a stranger's folder. Any crash or
// sanitizer report is a finding; so is a size that is not a picture's (a
// side of zero or less), and a size that changes when more of the file is
// read: the program reads a few KiB first and more only when those told
// nothing, so a size read from fewer bytes must be the file's; and a size
// that is not the one of the picture Qt's decoder reads from the same
// bytes, upright: the page and the booklet are laid out by the header's
// size and drawn with the decoded picture.

#include "platform/picture_header.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kMostDecodedMiB = 16;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray head(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QSize whole = pictureheader::uprightSize(head);
    if (whole.isValid() && (whole.width() <= 0 || whole.height() <= 0))
        std::abort();
    for (const qsizetype cut : {head.size() / 2, head.size() - 1}) {
        const QSize part = pictureheader::uprightSize(head.left(cut));
        if (part.isValid() && part != whole)
            std::abort();
    }
    if (!whole.isValid())
        return 0;
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A side of 0 is no picture's: Qt gives it for a GIF too large to show.
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return 0;
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if ((turned ? stored.transposed() : stored) == whole)
        return 0;
    // The decoder's own header reading can differ from its picture: a GIF
    // whose screen is over ten times its first frame says the frame's size
    // and is decoded at the screen's. The picture decides; a small one
    // only, as the fuzzer must stay fast, and none when it cannot be read.
    reader.setAllocationLimit(kMostDecodedMiB);
    const QImage decoded = reader.read();
    if (!decoded.isNull() && decoded.size() != whole)
        std::abort();
    return 0;
}
