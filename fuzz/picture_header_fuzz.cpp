// Feeds arbitrary bytes to the picture-header reader, which reads the first
// bytes of every picture of a book from a stranger's folder. Any crash or
// sanitizer report is a finding; so is a size that is not a picture's (a
// side of zero or less), and a size that changes when more of the file is
// read: the program reads a few KiB first and more only when those told
// nothing, so a size read from fewer bytes must be the file's.

#include "platform/picture_header.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    return 0;
}
