#include "platform/sample_folder.h"

#include <QDir>
#include <QFileInfo>

namespace samplefolder {

QString locate(const QString &programFolder, const QString &dataFromProgram)
{
    const QFileInfo folder(QDir(QDir(programFolder).filePath(dataFromProgram))
                               .filePath(QStringLiteral("tavinex3/samples/鳥類図鑑")));
    return folder.isDir() ? folder.canonicalFilePath() : QString();
}

} // namespace samplefolder
