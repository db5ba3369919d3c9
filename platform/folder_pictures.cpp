#include "platform/folder_pictures.h"

#include <QFileInfo>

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

QStringList FolderPictures::namesLike(const QString &fileName)
{
    if (!m_namesByFolded) {
        m_namesByFolded.emplace();
        const QStringList names =
            m_dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            m_namesByFolded->insert(name.toCaseFolded(), name);
    }
    return m_namesByFolded->values(fileName.toCaseFolded());
}
