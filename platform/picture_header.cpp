#include "platform/picture_header.h"

#include <cstdlib>
#include <limits>

namespace pictureheader {
namespace {

// Numbers at places of a byte array, checked against its end.
class Bytes
{
public:
    Bytes(const QByteArray &data, bool littleEndian) : m_data(data), m_little(littleEndian) {}
    bool has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at + count <= m_data.size(); }
    quint32 number(qsizetype at, int count) const
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value |= quint32(quint8(m_data.at(at + i))) << (8 * (m_little ? i : count - 1 - i));
        return value;
    }

private:
    const QByteArray &m_data;
    bool m_little;
};

// The orientation (1 to 8) in an EXIF block, 0 when it holds none.
int exifOrientation(const QByteArray &segment)
{
    static const QByteArray kExif("Exif\0\0", 6);
    if (!segment.startsWith(kExif))
        return 0;
    const QByteArray tiff = segment.mid(kExif.size());
    if (!tiff.startsWith("II") && !tiff.startsWith("MM"))
        return 0;
    const Bytes bytes(tiff, tiff.startsWith("II"));
    if (!bytes.has(0, 8) || bytes.number(2, 2) != 42)
        return 0;
    const qsizetype directory = bytes.number(4, 4);
    if (!bytes.has(directory, 2))
        return 0;
    const int entries = int(bytes.number(directory, 2));
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = directory + 2 + 12 * qsizetype(i);
        if (!bytes.has(entry, 12))
            return 0;
        // One SHORT, as the standard has it: Qt's decoder turns nothing by an
        // entry of another type or count, and the size must be the one it
        // shows.
        constexpr quint32 kOrientationTag = 0x0112, kShort = 3;
        if (bytes.number(entry, 2) == kOrientationTag)
            return bytes.number(entry + 2, 2) == kShort && bytes.number(entry + 4, 4) == 1
                       ? int(bytes.number(entry + 8, 2))
                       : 0;
    }
    return 0;
}

// Frame headers are SOF0 to SOF15 but DHT, JPG and DAC.
bool isFrameHeader(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// TEM and RST0 to RST7 stand alone, without a length.
bool standsAlone(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

QSize jpegSize(const QByteArray &head)
{
    // Read as Qt's decoder reads it, so that the size is the one it shows:
    // the first frame header gives the size, and the APP1 segments met
    // before the picture data, their contents one after another, are the
    // EXIF block (an XMP segment first hides the orientation from it).
    const Bytes bytes(head, false);
    QSize size;
    QByteArray exif;
    qsizetype at = 2;   // after the start marker
    for (;;) {
        if (!bytes.has(at, 2) || quint8(head.at(at)) != 0xFF)
            return {};
        while (bytes.has(at + 1, 1) && quint8(head.at(at + 1)) == 0xFF)   // fill bytes
            ++at;
        if (!bytes.has(at + 1, 1))
            return {};
        const quint8 marker = quint8(head.at(at + 1));
        at += 2;
        if (standsAlone(marker))
            continue;
        if (marker == 0xD9)   // the end
            return {};
        if (marker == 0xDA) {   // the picture data
            if (!size.isValid())
                return {};
            const int orientation = exifOrientation(exif);
            return orientation >= 5 && orientation <= 8 ? size.transposed() : size;
        }
        if (!bytes.has(at, 2))
            return {};
        const qsizetype length = bytes.number(at, 2);
        if (length < 2)
            return {};
        if (isFrameHeader(marker) && !size.isValid()) {
            if (!bytes.has(at, 7))
                return {};
            size = QSize(int(bytes.number(at + 5, 2)), int(bytes.number(at + 3, 2)));
            // A height of 0 is given later, in the picture data: left to the decoder.
            if (size.isEmpty())
                return {};
        }
        if (marker == 0xE1) {
            if (!bytes.has(at + 2, length - 2))
                return {};
            exif += head.mid(at + 2, length - 2);
        }
        at += length;
    }
}

QSize pngSize(const QByteArray &head)
{
    // The IHDR chunk comes first.
    const Bytes bytes(head, false);
    if (!bytes.has(12, 12) || head.mid(12, 4) != "IHDR")
        return {};
    const QSize size(int(bytes.number(16, 4)), int(bytes.number(20, 4)));
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

QSize gifSize(const QByteArray &head)
{
    // The logical screen's size.
    const Bytes bytes(head, true);
    if (!bytes.has(6, 4))
        return {};
    const QSize size(int(bytes.number(6, 2)), int(bytes.number(8, 2)));
    return size.isEmpty() ? QSize() : size;
}

QSize bmpSize(const QByteArray &head)
{
    // Only the Windows bitmap headers that Qt's decoder reads as such (40,
    // 108 and 124 bytes): it reads a header of another length as the OS/2
    // one, of 16-bit sides, and such files are left to it. A negative
    // height is a picture stored top row first.
    const Bytes bytes(head, true);
    constexpr quint32 kInfo = 40, kVersion4 = 108, kVersion5 = 124;
    const quint32 header = bytes.has(14, 4) ? bytes.number(14, 4) : 0;
    if (!bytes.has(14, 12) || (header != kInfo && header != kVersion4 && header != kVersion5))
        return {};
    const qint32 width = qint32(bytes.number(18, 4));
    const qint32 height = qint32(bytes.number(22, 4));
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return {};
    return QSize(width, std::abs(height));
}

} // namespace

QSize uprightSize(const QByteArray &head)
{
    if (head.startsWith("\xFF\xD8"))
        return jpegSize(head);
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return pngSize(head);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return gifSize(head);
    if (head.startsWith("BM"))
        return bmpSize(head);
    return {};
}

} // namespace pictureheader
