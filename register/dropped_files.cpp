#include "register/dropped_files.h"

namespace droppedfiles {

QStringList localFiles(const QList<QUrl> &urls)
{
    QStringList files;
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

bool hasImageEnding(const QString &path)
{
    static const QStringList endings{".jpg", ".gif", ".bmp", ".JPG", ".GIF", ".BMP"};
    return endings.contains(path.right(4));
}

} // namespace droppedfiles
