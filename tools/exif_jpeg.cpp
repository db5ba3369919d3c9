#include "tools/exif_jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace exifjpeg {

QByteArray orientationSegment(const QByteArray &byteOrder, quint16 orientation)
{
    const bool little = byteOrder == "II";
    const auto number = [little](quint32 value, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += char((value >> (8 * (little ? i : count - 1 - i))) & 0xFF);
        return bytes;
    };
    // The TIFF header, then one directory of one entry: tag 0x0112, type
    // SHORT, one value; then no further directory.
    const QByteArray tiff = byteOrder + number(42, 2) + number(8, 4) + number(1, 2) + number(0x0112, 2)
        + number(3, 2) + number(1, 4) + number(orientation, 2) + number(0, 2) + number(0, 4);
    const QByteArray content = QByteArray("Exif\0\0", 6) + tiff;
    return QByteArray("\xFF\xE1", 2) + char((content.size() + 2) >> 8) + char((content.size() + 2) & 0xFF) + content;
}

bool write(const QImage &stored, quint16 orientation, const QString &path, int quality, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(stored))
        return false;
    // Right after the start-of-image marker, where a camera puts it.
    jpeg.insert(2, orientationSegment("MM", orientation));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

} // namespace exifjpeg
