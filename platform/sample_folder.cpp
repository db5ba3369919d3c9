#include "platform/sample_folder.h"

#include <QDir>
#include <QFileInfo>

namespace samplefolder {

QString locate(const QString &programFolder, const QString &sourceSamples)
{
    const QString book = QStringLiteral("鳥類図鑑");
    const QString installed = QDir(programFolder).filePath(QStringLiteral("../share/tavinex3/samples"));
    for (const QString &samples : {installed, sourceSamples}) {
        if (samples.isEmpty())
            continue;
        const QFileInfo folder(QDir(samples).filePath(book));
        if (folder.isDir())
            return QDir::cleanPath(folder.absoluteFilePath());
    }
    return {};
}

} // namespace samplefolder
