#pragma once
// Files dropped on the Step 2 list.

#include <QList>
#include <QStringList>
#include <QUrl>

namespace droppedfiles {

// The local files among dropped URLs, as absolute paths, in order. A file
// URL may name the machine (file://host/path, as X's drag-and-drop
// convention has it): "localhost" or thisHost is this machine, any other
// host's file is not a local one.
QStringList localFiles(const QList<QUrl> &urls, const QString &thisHost);

// Whether the path ends in exactly ".jpg", ".jpeg", ".gif", ".bmp", ".png",
// ".webp", ".heic" or ".heif", or one of these in capitals (".JPG", ...):
// the pictures of cameras, scanners, phones and browsers.
bool hasImageEnding(const QString &path);

} // namespace droppedfiles
