#pragma once
// Finds a record's picture in its book's folder. A book names each picture
// by file name alone; one made on Windows, which does not tell upper from
// lower case, may name "R1.JPG" where the file is "r1.jpg". When no file has
// the exact name and exactly one has it in another case, that one is the
// picture. The book itself is never changed for it.

#include <QDir>
#include <QMultiHash>
#include <QSet>
#include <QString>

#include <optional>

class FolderPictures {
public:
    explicit FolderPictures(const QString &folder);

    // The path of the picture named fileName: the exact name when a file has
    // it or when no single file has it in another case (so that a failure
    // names the record's own file). Empty for an empty name.
    QString path(const QString &fileName);

    // path() of each name, the folder listed once instead of each file
    // looked up: for a whole list of records.
    QStringList paths(const QStringList &fileNames);

    // The entries of the folder named fileName in any case, as named on
    // disk: Windows and USB sticks take them for one name.
    QStringList namesLike(const QString &fileName);

private:
    // Lists the folder's entries, once.
    void list();

    QDir m_dir;
    // The folder's entry names, listed once, when first needed, and by their
    // case-folded form, once a name is looked up in any case.
    std::optional<QSet<QString>> m_names;
    std::optional<QMultiHash<QString, QString>> m_namesByFolded;
};
