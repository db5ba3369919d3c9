#include "register/image_store.h"

#include "platform/disk_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace imagestore {
namespace {

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(kChunk);
        if (chunk.isEmpty() || chunk != second.read(kChunk))
            return false;
    }
    return second.atEnd();
}

} // namespace

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString numberedName(const QString &fileName, int k)
{
    const int dot = fileName.lastIndexOf(u'.');
    const QString number = QStringLiteral("_%1").arg(k);
    return dot <= 0 ? fileName + number : fileName.left(dot) + number + fileName.mid(dot);
}

Plan plan(const QString &source, const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    QString name = fileName;
    for (int k = 2;; ++k) {
        const QString destination = dir.filePath(name);
        if (!QFileInfo::exists(destination))
            return {name, true};
        if (sameFile(source, destination) || sameBytes(source, destination))
            return {name, false};
        name = numberedName(fileName, k);
    }
}

QString copy(const QString &source, const QString &destination)
{
    QFile file(source);
    if (!file.copy(destination))
        return file.errorString();
    // The record that names the picture is on disk once registered; so must
    // the picture be.
    return diskfile::syncToDisk(destination);
}

} // namespace imagestore
