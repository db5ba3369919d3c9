#pragma once
// Files dropped on the Step 2 list.

#include <QList>
#include <QStringList>
#include <QUrl>

namespace droppedfiles {

// The local files among dropped URLs, as absolute paths, in order.
QStringList localFiles(const QList<QUrl> &urls);

// Whether the path's last four characters are exactly ".jpg", ".gif",
// ".bmp", ".JPG", ".GIF" or ".BMP".
bool hasImageEnding(const QString &path);

} // namespace droppedfiles
