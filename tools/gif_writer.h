#pragma once
// Writes a QImage as a GIF file (Qt reads GIF but cannot write it). The
// picture is reduced to a 6x6x6 colour cube; the LZW stream uses literal
// codes only, with a clear code before the table would grow past 9 bits:
// larger than a real encoder makes, but valid for every reader.

#include <QImage>
#include <QString>

namespace gifwriter {

bool write(const QImage &image, const QString &path);

} // namespace gifwriter
