/*
 * Finds a JPEG's frame size by walking its markers on a device, turned by an EXIF orientation met
 * before the frame. uprightSize checks the start marker, then reads one segment after another by
 * its length. It parses APP1 content with exifOrientation and skips all other segments until a
 * frame header gives the size. Bytes reads big- or little-endian numbers out of a byte array and
 * checks ranges before reading.
 */
#include "platform/jpeg_header.h"

#include <QByteArray>
#include <QIODevice>

namespace jpegheader {
namespace {

// Markers of a frame header (SOF0 to SOF15 but DHT, JPG and DAC).
bool isFrameHeader(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM, RST0 to RST7.
bool standsAlone(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

class Bytes
{
public:
    Bytes(const QByteArray &data, bool littleEndian) : m_data(data), m_little(littleEndian) {}
    // Negative offsets or counts, and any range past the end, are refused; every number read below
    // is preceded by a has check covering it.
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

// The orientation (1 to 8) in an APP1 segment's content, 0 when it holds none.
int exifOrientation(const QByteArray &segment)
{
    static const QByteArray kExif("Exif\0\0", 6);
    if (!segment.startsWith(kExif))
        return 0;
    // TIFF offsets count from here, after the six-byte Exif header.
    const QByteArray tiff = segment.mid(kExif.size());
    if (!tiff.startsWith("II") && !tiff.startsWith("MM"))
        return 0;
    const Bytes bytes(tiff, tiff.startsWith("II"));
    // Bytes 2 and 3 must hold 42 in the byte order the first two bytes name; bytes 4 to 7 give the
    // first directory's offset.
    if (!bytes.has(0, 8) || bytes.number(2, 2) != 42)
        return 0;
    const qsizetype directory = bytes.number(4, 4);
    if (!bytes.has(directory, 2))
        return 0;
    const int entries = int(bytes.number(directory, 2));
    for (int i = 0; i < entries; ++i) {
        // A directory is a 2-byte count followed by 12-byte entries: tag, type, count, value.
        // Example: entry 1 of a directory at offset 8 starts at 8 + 2 + 12 = 22, and a SHORT value
        // sits at its offset 8.
        const qsizetype entry = directory + 2 + 12 * qsizetype(i);
        if (!bytes.has(entry, 12))
            return 0;
        constexpr quint32 kOrientationTag = 0x0112, kShort = 3;
        if (bytes.number(entry, 2) == kOrientationTag)
            return bytes.number(entry + 2, 2) == kShort ? int(bytes.number(entry + 8, 2)) : 0;
    }
    return 0;
}

} // namespace

QSize uprightSize(QIODevice &device)
{
    const auto readByte = [&device](quint8 &byte) { return device.getChar(reinterpret_cast<char *>(&byte)); };
    quint8 first = 0, second = 0;
    // A JPEG starts with FF D8; anything else gives an invalid size.
    if (!readByte(first) || !readByte(second) || first != 0xFF || second != 0xD8)
        return {};
    int orientation = 0;
    for (;;) {
        quint8 byte = 0;
        if (!readByte(byte) || byte != 0xFF)
            return {};
        quint8 marker = 0xFF;
        while (marker == 0xFF)   // fill bytes
            if (!readByte(marker))
                return {};
        if (standsAlone(marker))
            continue;
        if (marker == 0xD9 || marker == 0xDA)   // the end, or the picture data, before any frame
            return {};
        const QByteArray lengthBytes = device.read(2);
        if (lengthBytes.size() != 2)
            return {};
        // The stored length counts its own two bytes. A stored 2 leaves no content, while a stored
        // 0 or 1 turns negative and ends the search.
        const int length = (quint8(lengthBytes.at(0)) << 8 | quint8(lengthBytes.at(1))) - 2;
        if (length < 0)
            return {};
        if (isFrameHeader(marker)) {
            const QByteArray frame = device.read(5);
            if (frame.size() != 5)
                return {};
            const Bytes bytes(frame, false);
            // Frame content is precision (1 byte), height (2) and width (2). Example: 08 01 E0 02
            // 80 gives height 480 and width 640.
            const QSize size(int(bytes.number(3, 2)), int(bytes.number(1, 2)));
            // A height of 0 is given later in the data (DNL): left to the decoder.
            if (size.isEmpty())
                return {};
            // Orientations 5 to 8 turn the picture a quarter, so a stored 640×480 is reported as
            // 480×640.
            return orientation >= 5 && orientation <= 8 ? size.transposed() : size;
        }
        // An APP1 holding no Exif orientation leaves orientation at 0, so a later APP1 is still
        // read.
        if (marker == 0xE1 && orientation == 0) {
            const QByteArray segment = device.read(length);
            if (segment.size() != length)
                return {};
            orientation = exifOrientation(segment);
        } else if (!device.seek(device.pos() + length)) {
            return {};
        }
    }
}

} // namespace jpegheader
