#pragma once
// Finds a record's picture in its book's folder. A book names each picture
// by file name alone; one made on Windows, which does not tell upper from
// lower case, may name "R1.JPG" where the file is "r1.jpg". When no file has
// the exact name and exactly one has it in another case, that one is the
// picture. The book itself is never changed for it.
//
// A book's folder may come from anyone (a zip, a USB stick): a record's
// picture is a file in the book's folder and nothing else. A name with a
// folder part, or a link that leads out of the folder (or nowhere), is no
// picture of the book, and no path outside the folder is ever given.

#include <QDir>
#include <QMultiHash>
#include <QSet>
#include <QString>

#include <optional>

class FolderPictures {
public:
    explicit FolderPictures(const QString &folder);

    // Whether a record's picture name names an entry of the book's folder
    // itself: not empty, no folder part ("/", "\", a drive "C:"), not "."
    // or "..", no NUL.
    static bool isPlainName(const QString &fileName);

    // The path of the picture named fileName: the exact name when a file has
    // it or when no single file has it in another case (so that a failure
    // names the record's own file). Empty for an empty name, a name that is
    // not plain and a link that does not lead to a place inside the folder.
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
    // path, an entry of the folder, when it is no link or its link leads
    // inside the folder; otherwise empty.
    QString inside(const QString &path);

    QDir m_dir;
    // The folder with its links resolved, once a link is looked at.
    std::optional<QByteArray> m_resolvedFolder;
    // The entries that are links (or of a kind the listing did not tell).
    QSet<QString> m_maybeLinks;
    // The folder's entry names, listed once, when first needed, and by their
    // case-folded form, once a name is looked up in any case.
    std::optional<QSet<QString>> m_names;
    std::optional<QMultiHash<QString, QString>> m_namesByFolded;
};
