#pragma once
// Pictures as phones and browsers make them (PNG, WebP, HEIC, HEIF) are
// registered as JPEG copies: the book's format and its other readers know
// JPEG, GIF and BMP only. The copy is upright, of high quality, and is named
// as the original with ".jpg".

#include <QString>

namespace pictureconvert {

// Whether a picture of this file name goes into the book as a JPEG copy:
// one ending in .png, .webp, .heic or .heif, in any case.
bool storedAsJpeg(const QString &fileName);

// The name of the JPEG copy of a picture registered under fileName:
// "IMG_0001.HEIC" becomes "IMG_0001.jpg"; a name that ends in .jpg or
// .jpeg stays, and any other gets ".jpg" added ("秋の波" becomes
// "秋の波.jpg"), so that the name always tells a JPEG.
QString jpegName(const QString &fileName);

struct Stored {
    QString fileName;   // the JPEG's name in the folder
    QString reason;     // empty, or why nothing was stored
};

// Stores source as a JPEG in folder under fileName, or under the first free
// numbered name when a different file has that name (imagestore::plan); a
// file there with the very bytes of the copy is taken as it is. The JPEG is
// written whole and on disk under a hidden name of its own before it takes
// its name, so that no half-written picture is ever seen under it, and
// nothing is replaced. A transparent picture is put on white.
Stored storeAsJpeg(const QString &source, const QString &folder, const QString &fileName);

} // namespace pictureconvert
