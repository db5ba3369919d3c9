/*
 * Builds the path the save dialog proposes for a book, and gives a chosen path the book extension.
 */
#include "make/save_name.h"

#include <QDir>

namespace savename {

QString proposedPath(const QString &folder, const QString &bookName)
{
    const QString suffix = QStringLiteral("図鑑");
    const QString name = bookName.endsWith(suffix) ? bookName : bookName + suffix;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString withBookExtension(const QString &path)
{
    const QString extension = QStringLiteral(".tvx");
    // The check ignores case, so "a.TVX" stays as it is while "a.txt" becomes "a.txt.tvx".
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

} // namespace savename
