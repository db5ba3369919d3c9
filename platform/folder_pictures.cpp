#include "platform/folder_pictures.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>

FolderPictures::FolderPictures(const QString &folder) : m_dir(folder) {}

QString FolderPictures::path(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const QString exact = m_dir.filePath(fileName);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList matches = namesLike(fileName);
    return matches.size() == 1 ? m_dir.filePath(matches.constFirst()) : exact;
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
        if (fileName.isEmpty() || m_names->isEmpty())
            found << path(fileName);
        else if (m_names->contains(fileName))
            found << folder + fileName;
        else
            found << path(fileName);
    }
    return found;
}

QStringList FolderPictures::namesLike(const QString &fileName)
{
    list();
    if (!m_namesByFolded) {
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
    m_names.emplace();
    // Names alone, read straight from the folder: a book's folder holds a
    // thousand pictures, and Qt's listing would learn more of each.
    DIR *folder = opendir(QFile::encodeName(m_dir.path()).constData());
    if (!folder)
        return;
    while (const dirent *entry = readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            m_names->insert(QFile::decodeName(name));
    }
    closedir(folder);
}
