#include "platform/thumbnail_cache.h"

#include "platform/picture_file.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QtEndian>

#include <optional>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thumbnailcache {
namespace {

const QString kThumbUriKey = QStringLiteral("Thumb::URI");
const QString kThumbMTimeKey = QStringLiteral("Thumb::MTime");
const QString kThumbSizeKey = QStringLiteral("Thumb::Size");

// The folder, below the cache, where this program records the pictures it
// could not read; each program has its own, as another may read what this
// one cannot.
const QString kThumbFailFolder = QStringLiteral("fail/tavinex3");

// zlib's fastest level (the writer's quality 80): a 256-pixel thumbnail of
// a photo is compressed in about 3 ms instead of 14 to 18 at the default
// level, for a file a fifth larger.
constexpr int kThumbPngQuality = 80;

// What a file URI keeps as it is besides letters, digits and "-._~": the
// set GLib keeps in a path. (QUrl keeps ";", "[" and "]" as well, which
// would name another file than the file managers of GNOME do.)
const QByteArray kThumbUriKeeps = QByteArrayLiteral("/!$&'()*+,:=@");

// A picture as its thumbnail describes it.
struct ThumbOriginal {
    QByteArray uri;
    qint64 mtime = 0;   // seconds since the epoch
    qint64 bytes = 0;
};

QByteArray thumbUriOfLocal(const QByteArray &absolutePath)
{
    return QByteArrayLiteral("file://") + absolutePath.toPercentEncoding(kThumbUriKeeps);
}

// The picture at path from one stat and the resolving of its links; nothing
// when no file is there.
std::optional<ThumbOriginal> thumbLookAt(const QString &picturePath)
{
    const QByteArray local = QFile::encodeName(picturePath);
    struct stat status;
    if (::stat(local.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    char *const resolved = ::realpath(local.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    ThumbOriginal original;
    original.uri = thumbUriOfLocal(QByteArray(resolved));
    std::free(resolved);
    original.mtime = status.st_mtim.tv_sec;
    original.bytes = status.st_size;
    return original;
}

QString thumbFileName(const QByteArray &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
           + QStringLiteral(".png");
}

QString thumbSizeFolder(const QString &cache, Size size)
{
    return cache + (size == Size::Large ? QStringLiteral("/large") : QStringLiteral("/normal"));
}

// Thumb::Size is optional: a file manager may leave it out.
bool thumbDescribes(const QImage &png, const ThumbOriginal &original)
{
    bool timeRead = false;
    const QString bytes = png.text(kThumbSizeKey);
    return png.text(kThumbUriKey) == QLatin1String(original.uri)
           && png.text(kThumbMTimeKey).toLongLong(&timeRead) == original.mtime && timeRead
           && (bytes.isEmpty() || bytes.toLongLong() == original.bytes);
}

struct ThumbRead {
    bool found = false;   // a PNG is there, fresh or not
    bool fresh = false;
    QImage image;
};

// Qt's reader splits a text key at its first colon, so the Thumb:: keys
// are found only on the decoded image; a thumbnail is small and seldom
// stale, so decoding it to look costs little. A PNG larger than the size
// its folder holds is no thumbnail of the standard, and is not decoded:
// one planted in the cache could be of any size.
ThumbRead thumbRead(const QString &path, const ThumbOriginal &original, int side)
{
    ThumbRead read;
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > side || size.height() > side)
        return read;
    read.image = reader.read();
    read.found = !read.image.isNull();
    read.fresh = read.found && thumbDescribes(read.image, original);
    if (!read.fresh)
        read.image = QImage();
    return read;
}

quint32 thumbCrc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray thumbTextChunk(const QString &key, const QByteArray &value)
{
    const QByteArray typeAndData = QByteArrayLiteral("tEXt") + key.toLatin1() + '\0' + value;
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian(quint32(typeAndData.size() - 4), chunk.data());
    chunk += typeAndData;
    chunk.resize(chunk.size() + 4);
    qToBigEndian(thumbCrc32(typeAndData), chunk.data() + chunk.size() - 4);
    return chunk;
}

// The PNG of image with the keys describing original. Qt's writer would put
// a value of 40 characters or more in a compressed zTXt chunk, which GLib
// does not read when it checks a thumbnail; the keys go in tEXt chunks of
// their own, right after the header, where a reader finds them first.
QByteArray thumbPng(const QImage &image, const ThumbOriginal &original, bool withSize)
{
    // Text the picture itself carried (a PNG's own keys) is left out.
    QImage bare = image;
    if (!image.textKeys().isEmpty()) {
        bare = QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        bare.setColorTable(image.colorTable());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kThumbPngQuality);
    constexpr qsizetype kAfterHeader = 8 + 4 + 4 + 13 + 4;   // signature, IHDR
    if (!writer.write(bare) || png.size() < kAfterHeader || png.mid(12, 4) != "IHDR")
        return {};
    QByteArray keys = thumbTextChunk(kThumbUriKey, original.uri)
                      + thumbTextChunk(kThumbMTimeKey, QByteArray::number(original.mtime));
    if (withSize)
        keys += thumbTextChunk(kThumbSizeKey, QByteArray::number(original.bytes));
    keys += thumbTextChunk(QStringLiteral("Software"), QByteArrayLiteral("Tavinex-3 " TAVINEX_VERSION));
    return png.insert(kAfterHeader, keys);
}

// Makes the folder and those missing above it, of mode 0700 as the standard
// asks: thumbnails tell what pictures a person has.
bool thumbMakeFolders(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    const qsizetype slash = folder.lastIndexOf('/');
    if (errno != ENOENT || slash <= 0 || !thumbMakeFolders(folder.left(slash)))
        return false;
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

bool thumbWriteAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Puts bytes at folder/name whole: written to a file of its own (mkstemp
// makes it mode 0600) in the same folder, then renamed over the name, so a
// reader meets the old file or the new one, never half of one. Nothing is
// synced: a thumbnail lost when the machine stops is only made again. False
// when the cache cannot take it (read-only, full, not a folder).
bool thumbStore(const QString &folder, const QString &name, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(folder + QLatin1Char('/') + name);
    QByteArray temporary = target + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && thumbMakeFolders(QFile::encodeName(folder))) {
        temporary = target + ".XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0)
        return false;
    const bool written = thumbWriteAll(fd, bytes);
    if (::close(fd) != 0 || !written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace

int pixels(Size size)
{
    return size == Size::Large ? 256 : 128;
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

QString uriOf(const QString &picturePath)
{
    if (const std::optional<ThumbOriginal> original = thumbLookAt(picturePath))
        return QString::fromLatin1(original->uri);
    return QString::fromLatin1(
        thumbUriOfLocal(QFile::encodeName(QDir::cleanPath(QFileInfo(picturePath).absoluteFilePath()))));
}

QString thumbnailPathOf(const QString &picturePath, Size size)
{
    return thumbSizeFolder(cacheFolder(), size) + QLatin1Char('/') + thumbFileName(uriOf(picturePath).toLatin1());
}

QImage cachedThumbnail(const QString &picturePath, Size size)
{
    const std::optional<ThumbOriginal> original = thumbLookAt(picturePath);
    if (!original)
        return {};
    return thumbRead(thumbSizeFolder(cacheFolder(), size) + QLatin1Char('/') + thumbFileName(original->uri),
                     *original, pixels(size)).image;
}

QImage thumbnail(const QString &picturePath, Size size)
{
    const std::optional<ThumbOriginal> original = thumbLookAt(picturePath);
    if (!original)
        return {};
    const QString cache = cacheFolder();
    const QString name = thumbFileName(original->uri);
    const QString folder = thumbSizeFolder(cache, size);
    const int side = pixels(size);
    const ThumbRead cached = thumbRead(folder + QLatin1Char('/') + name, *original, side);
    if (cached.fresh)
        return cached.image;
    const QString failFolder = cache + QLatin1Char('/') + kThumbFailFolder;
    // The record of a failure is one pixel.
    const ThumbRead failure = thumbRead(failFolder + QLatin1Char('/') + name, *original, 1);
    if (failure.fresh)
        return {};

    const QImage made = picturefile::decode(picturePath, [side](QSize) { return side; }).image;
    if (made.isNull()) {
        // The record of a failure is a PNG of one clear pixel.
        QImage mark(1, 1, QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
        thumbStore(failFolder, name, thumbPng(mark, *original, false));
        return {};
    }
    thumbStore(folder, name, thumbPng(made, *original, true));
    // A record that the picture could not be read is stale once it is read.
    if (failure.found)
        QFile::remove(failFolder + QLatin1Char('/') + name);
    return made;
}

} // namespace thumbnailcache
