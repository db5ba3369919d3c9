/*
 * Writes and reads the tests' fixture files: book text as CP932 bytes with CR LF between lines,
 * classification and record lines padded to fixed widths, and a two-coloured picture saved through
 * QImage.
 */
#include "support/fixtures.h"

#include "book/cp932.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace testsupport {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure to open the file or to write every byte stops the run with qFatal, so no test goes
    // on with a half-written fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

QByteArray bookBytes(const QStringList &lines)
{
    return cp932::encode(lines.join(QStringLiteral("\r\n")));
}

QStringList classLines(const QStringList &first)
{
    QStringList lines = first;
    // Pads to ten lines; a list of ten or more is kept whole.
    while (lines.size() < 10)
        lines << QStringLiteral(",");
    return lines;
}

QString recordLine(int number, const QString &comment, const QString &file, const QString &name,
                   const QStringList &values)
{
    QStringList all{QString::number(number), comment, file, name};
    // values.value(i) is empty past the end, so there are always ten value columns: recordLine(1,
    // "a", "a.jpg", "b", {"x"}) gives "1,a,a.jpg,b,x,,,,,,,,,,".
    for (int i = 0; i < 10; ++i)
        all << values.value(i);
    return all.join(u',') + u',';
}

void writePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 150, 210));
    QPainter painter(&image);
    // The top-left quarter gets another colour, so a turned or mirrored copy differs from the
    // original.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(240, 200, 60));
    painter.end();
    if (!image.save(path))
        qFatal("cannot write picture %s", qPrintable(path));
}

} // namespace testsupport
