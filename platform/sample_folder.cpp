/*
 * Locates the installed sample book, names and fills a new folder for a writable copy of it, and
 * finds the copy whose book was written last. freeFolder picks a name with nothing at it, and
 * copyFolder then makes that folder and copies into it.
 */
#include "platform/sample_folder.h"

#include "platform/disk_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace samplefolder {

QString locate(const QString &programFolder, const QString &dataFromProgram)
{
    // The path is programFolder/dataFromProgram/tavinex3/samples/鳥類図鑑, and canonicalFilePath
    // resolves any links along it.
    const QFileInfo folder(QDir(QDir(programFolder).filePath(dataFromProgram))
                               .filePath(QStringLiteral("tavinex3/samples/鳥類図鑑")));
    return folder.isDir() ? folder.canonicalFilePath() : QString();
}

QString freeFolder(const QString &parent, const QString &name)
{
    const QDir dir(parent);
    // The bare name is tried first, then name_2, name_3 and so on; with name and name_2 taken, the
    // result is name_3.
    QString candidate = dir.filePath(name);
    // A link there, one that leads nowhere too, takes the name: the copy
    // never goes through it.
    for (int k = 2; diskfile::anythingAt(candidate); ++k)
        candidate = dir.filePath(QStringLiteral("%1_%2").arg(name).arg(k));
    return candidate;
}

QString latestCopy(const QString &parent, const QString &name, const QString &bookFile)
{
    // Matches name alone or name with an underscore and digits; escaping keeps any regex
    // characters in name literal.
    const QRegularExpression copyName(QStringLiteral("^%1(_[0-9]+)?$").arg(QRegularExpression::escape(name)));
    QString latest;
    QDateTime written;
    for (const QFileInfo &folder : QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo book(QDir(folder.filePath()).filePath(bookFile));
        if (!copyName.match(folder.fileName()).hasMatch() || !book.isFile())
            continue;
        if (latest.isEmpty() || book.lastModified() > written) {
            latest = book.filePath();
            written = book.lastModified();
        }
    }
    return latest;
}

QString copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return QStringLiteral("フォルダ「%1」を作れません").arg(QDir::toNativeSeparators(to));
    const QDir source(from), target(to);
    for (const QString &name : source.entryList(QDir::Files)) {
        QFile file(source.filePath(name));
        const QString copy = target.filePath(name);
        const bool copied = file.copy(copy);
        // A failed copy reports QFile's own error, and a failed permission change reports this
        // message instead.
        const QString reason = copied ? QStringLiteral("「%1」を書き込めるようにできません").arg(name) : file.errorString();
        if (!copied || !QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner)) {
            QDir(to).removeRecursively();
            return reason;
        }
    }
    return {};
}

} // namespace samplefolder
