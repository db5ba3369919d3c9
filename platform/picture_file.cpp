#include "platform/picture_file.h"

#include "platform/disk_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace picturefile {

Loaded load(const QString &path, int maxSide)
{
    Loaded result;
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        result.failure = Failure::FolderMissing;
        return result;
    }
    if (!info.exists()) {
        result.failure = Failure::FileMissing;
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        result.failure = Failure::Unreadable;
        return result;
    }
    if (size.width() > maxSide || size.height() > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    result.image = reader.read();
    if (result.image.isNull()) {
        result.failure = Failure::Unreadable;
        return result;
    }
    result.pixelSize = size;
    return result;
}

QSize headerSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.size();
}

QString writeBmp(const QImage &image, const QString &path)
{
    if (image.isNull())
        return QStringLiteral("画像がありません");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return QStringLiteral("BMP に書けません");
    return diskfile::saveAtomically(path, bytes);
}

} // namespace picturefile
