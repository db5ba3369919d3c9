/*
 * Resolves picture file names to paths in one folder, falling back to a single case-insensitive
 * match. It refuses names with folder parts and links that resolve outside the folder. The folder
 * is listed once with readdir into m_names, noting entries that may be links. A case-folded index
 * is built on the first case-insensitive lookup, and the folder's resolved path on the first link
 * checked. The caches are never refreshed, so answers reflect the folder as first listed.
 */
#include "platform/folder_pictures.h"

#include <QFile>

#include <cstdlib>

#include <dirent.h>
#include <sys/stat.h>

FolderPictures::FolderPictures(const QString &folder) : m_dir(folder) {}

bool FolderPictures::isPlainName(const QString &fileName)
{
    // A drive prefix is an ASCII letter followed by a colon, as in "C:x". A non-ASCII letter
    // before a colon is accepted.
    const bool drive = fileName.size() >= 2 && fileName.at(1) == u':' && fileName.at(0).unicode() < 0x80
        && fileName.at(0).isLetter();
    return !fileName.isEmpty() && fileName != QStringLiteral(".") && fileName != QStringLiteral("..") && !drive
        && !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar(0));
}

QString FolderPictures::path(const QString &fileName)
{
    if (!isPlainName(fileName))
        return {};
    const QString exact = m_dir.filePath(fileName);
    struct stat status;
    // lstat rather than stat, so that a link is seen as a link and checked by inside() instead of
    // being followed.
    if (::lstat(QFile::encodeName(exact).constData(), &status) == 0)
        return S_ISLNK(status.st_mode) ? inside(exact) : exact;
    const QStringList matches = namesLike(fileName);
    // With no match or several, the exact path is returned even though nothing is there.
    if (matches.size() != 1)
        return exact;
    return inside(m_dir.filePath(matches.constFirst()));
}

QStringList FolderPictures::paths(const QStringList &fileNames)
{
    list();
    QString folder = m_dir.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QStringList found;
    found.reserve(fileNames.size());
    for (const QString &fileName : fileNames) {
        // A folder that cannot be listed is asked file by file.
        if (fileName.isEmpty() || m_names->isEmpty() || !m_names->contains(fileName) || !isPlainName(fileName))
            found << path(fileName);
        else if (m_maybeLinks.contains(fileName))
            found << inside(folder + fileName);
        else
            found << folder + fileName;
    }
    return found;
}

QStringList FolderPictures::namesLike(const QString &fileName)
{
    list();
    if (!m_namesByFolded) {
        // Each folded key maps to every name that folds to it, so "R1.JPG" finds both "r1.jpg" and
        // "R1.jpg", and path() then keeps the exact name.
        m_namesByFolded.emplace();
        for (const QString &name : std::as_const(*m_names))
            m_namesByFolded->insert(name.toCaseFolded(), name);
    }
    return m_namesByFolded->values(fileName.toCaseFolded());
}

void FolderPictures::list()
{
    if (m_names)
        return;
    // The set is emplaced before the folder is opened, so a folder that cannot be opened stays an
    // empty set and is not listed again.
    m_names.emplace();
    // Names alone, read straight from the folder: a book's folder holds a
    // thousand pictures, and Qt's listing would learn more of each.
    DIR *folder = opendir(QFile::encodeName(m_dir.path()).constData());
    if (!folder)
        return;
    while (const dirent *entry = readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString decoded = QFile::decodeName(name);
        m_names->insert(decoded);
        // DT_UNKNOWN counts as a possible link because the listing may not tell an entry's kind;
        // inside() settles it with lstat.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            m_maybeLinks.insert(decoded);
    }
    closedir(folder);
}

QString FolderPictures::inside(const QString &path)
{
    struct stat status;
    // An entry that is not a link, or that is gone, is returned unchanged.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    if (!m_resolvedFolder) {
        char *const resolved = ::realpath(QFile::encodeName(m_dir.absolutePath()).constData(), nullptr);
        // An empty result means the folder could not be resolved, and every link is then refused
        // below.
        m_resolvedFolder = resolved ? QByteArray(resolved) : QByteArray();
        std::free(resolved);
    }
    char *const target = ::realpath(QFile::encodeName(path).constData(), nullptr);
    const QByteArray resolved = target ? QByteArray(target) : QByteArray();
    std::free(target);
    const QByteArray &folder = *m_resolvedFolder;
    if (folder.isEmpty() || resolved.isEmpty())
        return {};
    // The trailing slash keeps "/books/a2" from counting as inside "/books/a". A link to the
    // folder itself is refused, and a root folder holds everything but itself.
    const bool within = folder == "/" ? resolved.size() > 1 : resolved.startsWith(folder + '/');
    return within ? path : QString();
}
