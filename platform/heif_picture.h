#pragma once
// HEIC and HEIF pictures, as phones store their photos, decoded with
// libheif: Qt has no reader for them. The one place that decodes them, for
// showing a picture as for storing it as a JPEG. Safe to call from several
// threads (each call has a libheif context of its own).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace heifpicture {

// Whether a file that starts with head (its first few dozen bytes) is a
// HEIF picture: told by its content, whatever its name ends in.
bool isHeif(const QByteArray &head);

struct Decoded {
    QImage image;    // upright, 8 bits a channel; null on failure
    QString error;   // why it could not be decoded, in libheif's words
};

// The file's primary picture, upright: libheif turns and mirrors it as the
// file's rotation and mirroring (irot, imir) ask. An EXIF orientation in the
// file is not applied again: the format says those two boxes are the ones
// that count. Only a regular file of a sane size is read.
Decoded decode(const QString &path);

} // namespace heifpicture
