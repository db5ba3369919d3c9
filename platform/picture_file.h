#pragma once
// Reading and writing picture files (JPEG, GIF, BMP; PNG, WebP and HEIC or
// HEIF are read too). A picture's true size comes from the file's header;
// what is shown is decoded only as large as it can be shown, so that a
// 24-megapixel photo opens quickly (a HEIF picture is decoded whole, then
// scaled: libheif has no smaller decoding).

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

namespace picturefile {

// The longest side, in pixels of a screen of ordinary density, at which a
// picture is decoded for showing: enough for the largest box that shows it
// (the picture area, 7000 twips wide; the enlarged view is at most 6100),
// and small enough that a 12-megapixel phone photo decodes at an eighth of
// its size. Printing and the booklet read the file again.
constexpr int kShownMaxSide = 470;
// The largest file read as a picture: far more than any photo takes. Only
// regular files are read; a pipe, a device or a socket is unreadable.
constexpr qint64 kMaxPictureBytes = 256 * 1024 * 1024;
// The same on a screen of the given density.
int shownMaxSide(qreal devicePixelRatio);

// FolderLocked: the folder is there, but the program may not look into it
// (no search permission), so whether the file is there cannot be told.
enum class Failure { None, FileMissing, FolderMissing, FolderLocked, Unreadable };

struct Loaded {
    Failure failure = Failure::None;
    QImage image;      // decoded, its longer side at most the limit asked for
    QSize pixelSize;   // the picture's own size, upright, from the file header
    bool ok() const { return failure == Failure::None; }
};

// An empty path is a missing file.
Loaded load(const QString &path, int maxSide);
// The same, with the limit chosen once the picture's own size, upright, is known.
Loaded load(const QString &path, const std::function<int(QSize upright)> &maxSideFor);
// The decoding of load alone, for a caller that has already found the file
// there: its only failure is Unreadable. Safe to call from several threads.
Loaded decode(const QString &path, const std::function<int(QSize upright)> &maxSideFor);

// The picture's own size, upright (a photo's EXIF orientation honoured),
// from the file header alone; invalid when unreadable.
QSize headerSize(const QString &path);
// headerSize of each path, in order (an empty path gives an invalid size).
// Measuring a thousand pictures is mostly system calls: half of them are
// measured on another thread.
QList<QSize> headerSizes(const QStringList &paths);

// The size of a picture stored at stored and shown turned by orientation:
// orientations 5 to 8 turn it by a quarter, which swaps width and height.
QSize uprightSize(const QSize &stored, QImageIOHandler::Transformations orientation);

// The name a saved picture gets, so that its bytes match its ending and the
// Step 2 list takes it: a name ending in ".jpg"/".JPG" or ".bmp"/".BMP" stays,
// any other (none, or ".gif", which cannot be written) gets ".bmp" added.
QString savedPictureName(const QString &path);

// Writes image to path as a JPEG (of high quality) when the name ends in
// ".jpg" or ".JPG", otherwise as a Windows bitmap. Returns an empty string,
// or the reason it failed.
QString writePicture(const QImage &image, const QString &path);

} // namespace picturefile
