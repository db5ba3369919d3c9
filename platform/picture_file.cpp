#include "platform/picture_file.h"

#include "platform/disk_file.h"
#include "platform/heif_picture.h"
#include "platform/picture_header.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtMath>
#include <QPainter>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {
namespace {

// Where a picture's size lies: in its first few kilobytes, or, in a photo,
// after an EXIF block of at most 64 KiB. The rare file with more before it
// is measured by the image reader.
constexpr qint64 kFewHeaderBytes = 4 * 1024;
constexpr qint64 kMostHeaderBytes = 72 * 1024;

// The file at path opened for reading when it is a regular file of at most
// kMaxPictureBytes, otherwise -1. A pipe, a device or a socket with a
// picture's name is never opened for reading, which could wait for ever,
// and the opening itself does not wait.
int openPicture(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat status;
    if (::stat(local.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxPictureBytes)
        return -1;
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // What is opened is looked at again: the name may have been replaced
    // in between.
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxPictureBytes)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A reader of the picture at path, which reads from file once it is open.
void openReader(QImageReader &reader, QFile &file, const QString &path)
{
    const int fd = openPicture(path);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // The file keeps its name: the reader tries the format of its ending
    // first, then the bytes, as when it opens a file itself.
    reader.setDevice(&file);
}

// Up to bytes of the file's start, in one read: fewer system calls than
// QFile makes, which counts when a thousand files are measured.
QByteArray fileStart(const QString &path, qint64 bytes)
{
    const int fd = openPicture(path);
    if (fd < 0)
        return {};
    QByteArray head(bytes, Qt::Uninitialized);
    const ssize_t got = ::read(fd, head.data(), size_t(bytes));
    ::close(fd);
    head.truncate(got < 0 ? 0 : got);
    return head;
}

// Where a HEIF picture says that it is one: the box of its file type.
constexpr qint64 kHeifTypeBytes = 64;

// decode for a HEIF picture, which Qt cannot read: decoded whole, then
// scaled to the limit.
Loaded decodeHeif(const QString &path, const std::function<int(QSize upright)> &maxSideFor)
{
    Loaded result;
    const heifpicture::Decoded decoded = heifpicture::decode(path);
    if (decoded.image.isNull()) {
        result.failure = Failure::Unreadable;
        return result;
    }
    result.pixelSize = decoded.image.size();
    const int maxSide = maxSideFor(result.pixelSize);
    result.image = result.pixelSize.width() > maxSide || result.pixelSize.height() > maxSide
        ? decoded.image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : decoded.image;
    return result;
}

} // namespace

Loaded load(const QString &path, int maxSide)
{
    return load(path, [maxSide](QSize) { return maxSide; });
}

Loaded load(const QString &path, const std::function<int(QSize upright)> &maxSideFor)
{
    Loaded result;
    // No path: the record names no picture of its book's folder.
    if (path.isEmpty()) {
        result.failure = Failure::FileMissing;
        return result;
    }
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        result.failure = Failure::FolderMissing;
        return result;
    }
    if (!info.exists()) {
        result.failure = QFileInfo(info.path()).isExecutable() ? Failure::FileMissing : Failure::FolderLocked;
        return result;
    }
    return decode(path, maxSideFor);
}

int shownMaxSide(qreal devicePixelRatio)
{
    return qCeil(kShownMaxSide * std::max<qreal>(1, devicePixelRatio));
}

Loaded decode(const QString &path, const std::function<int(QSize upright)> &maxSideFor)
{
    if (heifpicture::isHeif(fileStart(path, kHeifTypeBytes)))
        return decodeHeif(path, maxSideFor);
    Loaded result;
    QFile file(path);
    QImageReader reader;
    openReader(reader, file, path);
    // A phone photo stored sideways is shown upright, as every viewer does.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        result.failure = Failure::Unreadable;
        return result;
    }
    const QSize upright = uprightSize(stored, reader.transformation());
    // The scaled size is that of the picture as stored, before it is turned.
    const int maxSide = maxSideFor(upright);
    if (stored.width() > maxSide || stored.height() > maxSide)
        reader.setScaledSize(stored.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    result.image = reader.read();
    if (result.image.isNull()) {
        result.failure = Failure::Unreadable;
        return result;
    }
    result.pixelSize = upright;
    return result;
}

QSize headerSize(const QString &path)
{
    // Read from the file's first bytes where possible: opening a thousand
    // pictures through the image reader costs more than reading them.
    QByteArray head = fileStart(path, kFewHeaderBytes);
    QSize size = pictureheader::uprightSize(head);
    if (!size.isValid() && head.size() == kFewHeaderBytes) {
        head = fileStart(path, kMostHeaderBytes);
        size = pictureheader::uprightSize(head);
    }
    if (size.isValid() || head.isEmpty())
        return size;
    QFile file(path);
    QImageReader reader;
    openReader(reader, file, path);
    return uprightSize(reader.size(), reader.transformation());
}

QList<QSize> headerSizes(const QStringList &paths)
{
    QList<QSize> sizes(paths.size());
    QSize *const out = sizes.data();
    const auto measure = [&paths, out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            out[k] = paths.at(k).isEmpty() ? QSize() : headerSize(paths.at(k));
    };
    const qsizetype half = paths.size() / 2;
    std::future<void> secondHalf = std::async(std::launch::async, measure, half, paths.size());
    measure(0, half);
    secondHalf.get();
    return sizes;
}

QSize uprightSize(const QSize &stored, QImageIOHandler::Transformations orientation)
{
    return orientation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

namespace {

bool endsInJpeg(const QString &path)
{
    return path.endsWith(QStringLiteral(".jpg")) || path.endsWith(QStringLiteral(".JPG"));
}

} // namespace

QString savedPictureName(const QString &path)
{
    if (endsInJpeg(path) || path.endsWith(QStringLiteral(".bmp")) || path.endsWith(QStringLiteral(".BMP")))
        return path;
    return path + QStringLiteral(".bmp");
}

QString writePicture(const QImage &image, const QString &path)
{
    if (image.isNull())
        return QStringLiteral("画像がありません");
    constexpr int kJpegQuality = 95;
    const bool jpeg = endsInJpeg(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no transparency: a pasted picture with some is put on white.
    QImage opaque = image;
    if (jpeg && image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
    }
    if (!opaque.save(&buffer, jpeg ? "JPEG" : "BMP", jpeg ? kJpegQuality : -1))
        return jpeg ? QStringLiteral("JPEG に書けません") : QStringLiteral("BMP に書けません");
    return diskfile::saveAtomically(path, bytes);
}

} // namespace picturefile
