/*
 * Filters dropped URLs down to local paths and tests their endings, working on the text alone
 * without touching the disk.
 */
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
    static const QStringList endings{".jpg",  ".jpeg", ".gif",  ".bmp",  ".png",  ".webp", ".heic", ".heif",
                                     ".JPG",  ".JPEG", ".GIF",  ".BMP",  ".PNG",  ".WEBP", ".HEIC", ".HEIF"};
    // The match is case-sensitive, so ".Jpg" matches none of the endings.
    for (const QString &ending : endings)
        if (path.endsWith(ending))
            return true;
    return false;
}

} // namespace droppedfiles
