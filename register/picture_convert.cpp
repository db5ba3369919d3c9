/*
 * Turns a picture in a format the book does not keep into a JPEG file in the book's folder.
 * storedAsJpeg decides which file names need this, and jpegName names the copy. storeAsJpeg
 * decodes the source through jpegBytes and writes the finished bytes to a temporary file in the
 * target folder. It then syncs that file and asks imagestore::plan whether a file with the same
 * bytes is already there. Only when none is does it rename the temporary file into place.
 */
#include "register/picture_convert.h"

#include "platform/disk_file.h"
#include "platform/picture_file.h"
#include "register/image_store.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <cerrno>
#include <limits>

#include <unistd.h>

namespace pictureconvert {
namespace {

// QImageWriter's quality scale runs from 0 to 100.
constexpr int kJpegQuality = 92;

// The comparison ignores case, so "A.PNG" matches ".png".
bool endsIn(const QString &fileName, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings)
        if (fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

// The JPEG bytes of the picture at source, upright; empty when it cannot be
// read.
QByteArray jpegBytes(const QString &source)
{
    const picturefile::Loaded loaded =
        picturefile::decode(source, [](QSize) { return std::numeric_limits<int>::max(); });
    if (!loaded.ok())
        return {};
    // JPEG keeps no alpha, so the picture is painted over a white RGB32 canvas and its transparent
    // areas come out white.
    QImage opaque(loaded.image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, loaded.image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(opaque) ? bytes : QByteArray();
}

} // namespace

bool storedAsJpeg(const QString &fileName)
{
    return endsIn(fileName, {".png", ".webp", ".heic", ".heif"});
}

QString jpegName(const QString &fileName)
{
    if (endsIn(fileName, {".jpg", ".jpeg"}))
        return fileName;
    // The dot is certain to be there because storedAsJpeg only matched names ending in an
    // extension. "IMG_1.HEIC" gives "IMG_1.jpg", while "photo.gif" keeps its ending and gives
    // "photo.gif.jpg".
    const QString base = storedAsJpeg(fileName) ? fileName.left(fileName.lastIndexOf(u'.')) : fileName;
    return base + QStringLiteral(".jpg");
}

Stored storeAsJpeg(const QString &source, const QString &folder, const QString &fileName)
{
    const QByteArray bytes = jpegBytes(source);
    if (bytes.isEmpty())
        return {{}, QStringLiteral("画像として読めません")};
    // QTemporaryFile fills in the XXXXXX. The leading dot hides the file, and keeping it in the
    // target folder lets the later rename stay inside that folder.
    QTemporaryFile written(QDir(folder).filePath(QStringLiteral(".tavinex3-XXXXXX.jpg")));
    if (!written.open())
        return {{}, written.errorString()};
    // A short write or a failed flush ends the store, and the temporary file is removed when it
    // goes out of scope.
    if (written.write(bytes) != bytes.size() || !written.flush())
        return {{}, written.errorString()};
    // A picture of the book, readable as the copied ones are: a temporary
    // file is made for its owner alone.
    if (!written.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther))
        return {{}, written.errorString()};
    if (::fsync(written.handle()) != 0)
        return {{}, qt_error_string(errno)};
    // The plan compares the written JPEG and not the source, so an existing file with the same
    // bytes is reused and the temporary file is dropped.
    const imagestore::Plan plan = imagestore::plan(written.fileName(), folder, fileName);
    if (!plan.copy)
        return {plan.fileName, {}};
    const QString destination = QDir(folder).filePath(plan.fileName);
    // Renamed, the file is no temporary file any more: it must stay.
    if (!written.rename(destination))
        return {{}, written.errorString()};
    // Without this, the QTemporaryFile destructor would delete the file that now has its final
    // name.
    written.setAutoRemove(false);
    if (QString reason = diskfile::syncToDisk(destination); !reason.isEmpty())
        return {{}, reason};
    return {plan.fileName, {}};
}

} // namespace pictureconvert
