#pragma once
// Small pictures of photos kept between runs in the thumbnail cache every
// Linux desktop shares (the freedesktop.org Thumbnail Managing Standard):
// a thumbnail the file manager has made is used here, and one made here
// serves the file manager. Each thumbnail is a PNG named by the MD5 of the
// picture's file URI that carries the picture's URI, modification time and
// size; it counts only while these still match the picture.
//
// Every function may be called from several threads at once, for the same
// picture too: a thumbnail is written whole under a name of its own and
// then renamed into place, so no reader ever sees half of one. A cache that
// cannot be written (read-only, full, missing) only means thumbnails are not
// kept; nothing is reported.

#include <QImage>
#include <QString>

namespace thumbnailcache {

// The two sizes of the standard: within 128 or 256 pixels square, kept in
// the folders "normal" and "large".
enum class Size { Normal, Large };
int pixels(Size size);

// $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is unset;
// read anew on every call.
QString cacheFolder();

// The picture's file URI by which its thumbnail is named: its absolute path
// with links resolved, percent-encoded as GLib does, so that GNOME's file
// managers find the same file (";", "[" and "]" are encoded too). For a
// picture that is not there, its absolute path as given.
QString uriOf(const QString &picturePath);
// Where the picture's thumbnail of that size lies, whether or not it exists.
QString thumbnailPathOf(const QString &picturePath, Size size);

// The picture's thumbnail, upright, its longer side at most pixels(size)
// (a smaller picture keeps its own size): read from the cache when it is
// fresh, otherwise made and stored. A null image when the picture is
// missing or cannot be read. One that cannot be read is recorded as failed
// (under fail/tavinex3) and not decoded again until it changes.
QImage thumbnail(const QString &picturePath, Size size);

// Only what the cache holds fresh, without decoding the picture: a window
// shows these at once and leaves the rest to thumbnail(). Null otherwise.
QImage cachedThumbnail(const QString &picturePath, Size size);

} // namespace thumbnailcache
