#include "platform/folder_pictures.h"

#include <QFileInfo>

#include <algorithm>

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
    QStringList found;
    found.reserve(fileNames.size());
    for (const QString &fileName : fileNames) {
        // A folder that cannot be listed is asked file by file.
        if (fileName.isEmpty() || m_names.isEmpty())
            found << path(fileName);
        else if (std::binary_search(m_names.cbegin(), m_names.cend(), fileName))
            found << m_dir.filePath(fileName);
        else
            found << path(fileName);
    }
    return found;
}

QStringList FolderPictures::namesLike(const QString &fileName)
{
    list();
    return m_namesByFolded->values(fileName.toCaseFolded());
}

void FolderPictures::list()
{
    if (m_namesByFolded)
        return;
    m_namesByFolded.emplace();
    m_names = m_dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Unsorted);
    std::sort(m_names.begin(), m_names.end());
    for (const QString &name : std::as_const(m_names))
        m_namesByFolded->insert(name.toCaseFolded(), name);
}
