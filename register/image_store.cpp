#include "register/image_store.h"

#include "book/book_lines.h"
#include "platform/disk_file.h"
#include "platform/folder_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imagestore {
namespace {

// A regular file itself, not a link to one.
bool isRegularEntry(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Whether the file system of folder refuses a name with a character that
// Windows reserves: it is asked with a new file that is removed at once.
bool refusesWindowsReserved(const QString &folder)
{
    const QString probe = QDir(folder).filePath(QStringLiteral(".tavinex3-%1:?").arg(QCoreApplication::applicationPid()));
    const int fd = ::open(QFile::encodeName(probe).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(probe).constData());
        return false;
    }
    // A folder that cannot be written to refuses every name alike: the copy
    // then reports that.
    return errno == ENOENT || errno == EINVAL || errno == EILSEQ;
}

constexpr char16_t kReserved[] = u":*?\"<>|\\";
constexpr char16_t kFullWidth[] = u"：＊？＂＜＞｜＼";

bool hasWindowsTrouble(const QString &fileName)
{
    return windowsFileName(fileName) != fileName;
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
    // What registration stores is what the record view will find.
    return FolderPictures::isPlainName(name);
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
    FolderPictures entries(folder);
    QString name = fileName;
    for (int k = 2;; ++k) {
        const QStringList existing = entries.namesLike(name);
        if (existing.isEmpty())
            return {name, true};
        // Only a regular file there can be the image; a link, one that
        // leads nowhere too, or a pipe is never read, and its name is taken.
        for (const QString &other : existing)
            if (isRegularEntry(dir.filePath(other))
                && (sameFile(source, dir.filePath(other)) || sameBytes(source, dir.filePath(other))))
                return {other, false};
        name = numberedName(fileName, k);
    }
}

QString windowsFileName(const QString &fileName)
{
    QString name = fileName;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (const char16_t *at = std::char_traits<char16_t>::find(kReserved, std::size(kReserved) - 1, name.at(i).unicode()))
            name[i] = QChar(kFullWidth[at - kReserved]);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString storableName(const QString &folder, const QString &fileName)
{
    return hasWindowsTrouble(fileName) && refusesWindowsReserved(folder) ? windowsFileName(fileName) : fileName;
}

QString copy(const QString &source, const QString &destination)
{
    // A pipe would never end, a device never either.
    struct stat status;
    if (::stat(QFile::encodeName(source).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return QStringLiteral("通常のファイルではありません");
    // Nothing at the name is written over or through, a link least of all.
    if (diskfile::anythingAt(destination))
        return QStringLiteral("同じ名前のものがすでにあります");
    QFile file(source);
    if (!file.copy(destination))
        return file.errorString();
    // The record that names the picture is on disk once registered; so must
    // the picture be.
    return diskfile::syncToDisk(destination);
}

Carried carryPictures(const QString &fromFolder, const QString &toFolder, const QStringList &records)
{
    Carried carried;
    FolderPictures from(fromFolder);
    for (const QString &record : records) {
        QStringList fields = record.split(u',');
        const QString source = fields.size() > booklines::kFileName && isPlainFileName(fields.at(booklines::kFileName))
            ? from.path(fields.at(booklines::kFileName)) : QString();
        // A link found in the folder leads to a place inside it: its file is carried.
        if (source.isEmpty() || !QFileInfo(source).isFile()) {
            carried.records << record;
            continue;
        }
        const Plan place = plan(source, toFolder, storableName(toFolder, fields.at(booklines::kFileName)));
        if (place.copy) {
            if (QString reason = copy(source, QDir(toFolder).filePath(place.fileName)); !reason.isEmpty()) {
                carried.failedPicture = source;
                carried.reason = reason;
                return carried;
            }
        }
        fields[booklines::kFileName] = place.fileName;
        carried.records << fields.join(u',');
    }
    return carried;
}

} // namespace imagestore
