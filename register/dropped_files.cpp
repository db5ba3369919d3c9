#include "register/dropped_files.h"

namespace droppedfiles {

QStringList localFiles(const QList<QUrl> &urls, const QString &thisHost)
{
    QStringList files;
    for (QUrl url : urls) {
        if (!url.isLocalFile())
            continue;
        // Qt would make a file URL with a host a network path "//host/path".
        const QString host = url.host();
        if (!host.isEmpty()) {
            if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0
                && host.compare(thisHost, Qt::CaseInsensitive) != 0)
                continue;
            url.setHost(QString());
        }
        files << url.toLocalFile();
    }
    return files;
}

bool hasImageEnding(const QString &path)
{
    static const QStringList endings{".jpg", ".gif", ".bmp", ".JPG", ".GIF", ".BMP"};
    return endings.contains(path.right(4));
}

} // namespace droppedfiles
