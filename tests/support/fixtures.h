#pragma once
// Files the tests make for themselves: book files written byte for byte in
// CP932, and pictures drawn with QImage.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace testsupport {

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// CP932 bytes of lines joined by CR LF, with no line end after the last.
QByteArray bookBytes(const QStringList &lines);

// Ten classification lines: the given ones first, then single commas.
QStringList classLines(const QStringList &first);

// A record line of fourteen comma-terminated values.
QString recordLine(int number, const QString &comment, const QString &file, const QString &name,
                   const QStringList &values = {});

// Writes a picture of the given size; the format follows the extension.
void writePicture(const QString &path, QSize size);

} // namespace testsupport
