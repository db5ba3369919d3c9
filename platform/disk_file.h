#pragma once
// Writing files so that a crash or a full disk never leaves half of one: a
// file is replaced whole or not at all, and what is reported written is on
// disk. Used for book files, pictures, PDF and HTML pages alike.

#include <QByteArray>
#include <QString>

namespace diskfile {

// Replaces the file at path with bytes, atomically: the old file stays whole
// until the new one is complete on disk. Returns an empty string, or the
// reason it failed.
QString saveAtomically(const QString &path, const QByteArray &bytes);

// Forces the file at path, and its folder entry, to disk. Returns an empty
// string, or the reason it failed.
QString syncToDisk(const QString &path);

} // namespace diskfile
