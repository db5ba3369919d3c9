// Writes the seed pictures of the picture-header fuzzer's corpus, each of a
// few hundred bytes: `seed_pictures FOLDER`. A JPEG as Qt writes it and one
// as a phone stores it sideways (an EXIF orientation in either byte order),
// a progressive JPEG, a PNG, a GIF and a BMP.

#include "tools/exif_jpeg.h"
#include "tools/gif_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (int x = 0; x < 6; ++x)
        picture.setPixelColor(x, 0, Qt::red);
    bool written = picture.save(out.filePath(QStringLiteral("plain.jpg")), "JPEG", 50)
                   && exifjpeg::write(picture, 6, out.filePath(QStringLiteral("sideways.jpg")), 50)
                   && exifjpeg::write(picture, 8, out.filePath(QStringLiteral("sideways_progressive.jpg")), 50, true)
                   && picture.save(out.filePath(QStringLiteral("picture.png")), "PNG")
                   && gifwriter::write(picture, out.filePath(QStringLiteral("picture.gif")))
                   && picture.convertToFormat(QImage::Format_Indexed8)
                          .save(out.filePath(QStringLiteral("picture.bmp")), "BMP");
    // A sideways photo of the other byte order: a little-endian segment put
    // in place of the big-endian one the writer made.
    QFile sideways(out.filePath(QStringLiteral("sideways.jpg")));
    if (written && sideways.open(QIODevice::ReadOnly)) {
        QByteArray bytes = sideways.readAll();
        const QByteArray big = exifjpeg::orientationSegment("MM", 6);
        const qsizetype at = bytes.indexOf(big);
        QFile littleEndian(out.filePath(QStringLiteral("sideways_little_endian.jpg")));
        written = at > 0 && littleEndian.open(QIODevice::WriteOnly)
                  && littleEndian.write(bytes.replace(at, big.size(), exifjpeg::orientationSegment("II", 5)))
                         == bytes.size();
    }
    if (!written) {
        std::fputs("the seed pictures could not be written\n", stderr);
        return 1;
    }
    return 0;
}
