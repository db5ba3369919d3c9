/*
 * Turns an image into a GIF89a file with one image block: each pixel is reduced to an index into a
 * fixed colour cube, the indexes are packed by lzwLiterals, and write wraps the result in header,
 * palette, image descriptor and sub-blocks before saving it through diskfile::saveAtomically.
 */
#include "gif_writer.h"

#include "platform/disk_file.h"

#include <QByteArray>

namespace gifwriter {
namespace {

constexpr int kReds = 6, kGreens = 6, kBlues = 6;   // 216 colours, greys stay grey

// Rounds each channel to the nearest of six levels; for red 128, (128*5+127)/255 gives 3. White
// (255,255,255) gives (5*6+5)*6+5 = 215, the last used entry.
int paletteIndex(QRgb c)
{
    const int r = (qRed(c) * (kReds - 1) + 127) / 255;
    const int g = (qGreen(c) * (kGreens - 1) + 127) / 255;
    const int b = (qBlue(c) * (kBlues - 1) + 127) / 255;
    return (r * kGreens + g) * kBlues + b;
}

// GIF stores 16-bit numbers low byte first.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW with 8-bit literals at a constant 9-bit code size.
QByteArray lzwLiterals(const QByteArray &indexes)
{
    constexpr int kClear = 256, kEnd = 257;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    auto putCode = [&](int code) {
        // Codes are packed from the least significant bit up, as GIF reads them; at most 7 bits
        // are left over before 9 are added, so bits never holds more than 16.
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    // The decoder adds a table entry per code after the first; clearing
    // every 254 codes keeps the table below 512 entries.
    int sinceClear = 0;
    putCode(kClear);
    for (char index : indexes) {
        if (sinceClear == 254) {
            putCode(kClear);
            sinceClear = 0;
        }
        putCode(quint8(index));
        ++sinceClear;
    }
    putCode(kEnd);
    // The last partial byte, padded with zero bits.
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    return packed;
}

} // namespace

bool write(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray out("GIF89a");
    put16(out, image.width());
    put16(out, image.height());
    out.append(char(0xF7));   // global colour table of 256 entries
    // Background colour index 0 and no pixel aspect ratio.
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const int r = i / (kGreens * kBlues), g = (i / kBlues) % kGreens, b = i % kBlues;
        // Entries 216 to 255 are black filler, since the table size must be a power of two.
        const bool used = i < kReds * kGreens * kBlues;
        out.append(char(used ? r * 255 / (kReds - 1) : 0));
        out.append(char(used ? g * 255 / (kGreens - 1) : 0));
        out.append(char(used ? b * 255 / (kBlues - 1) : 0));
    }
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, image.width());
    put16(out, image.height());
    // No local colour table and no interlacing.
    out.append(char(0));
    // Size 8 puts the clear code at 256 and the end code at 257, as lzwLiterals uses.
    out.append(char(8));   // minimum code size
    QByteArray indexes;
    indexes.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            indexes.append(char(paletteIndex(line[x])));
    }
    const QByteArray data = lzwLiterals(indexes);
    // Each sub-block holds at most 255 bytes and starts with its length; a zero length ends the
    // image data, and ';' ends the file.
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    // An empty string from saveAtomically means the file was written.
    return diskfile::saveAtomically(path, out).isEmpty();
}

} // namespace gifwriter
