#pragma once
// Registered images are copied into the book's folder, where the book names
// them by file name alone. A different image that is already there under
// the same name is never replaced.

#include <QString>
#include <QStringList>

namespace imagestore {

// A record's image file name must name a file in the book's folder: not
// empty, no folder part (a separator or a drive), not "." or "..".
bool isPlainFileName(const QString &name);

// fileName with "_k" before its extension: "IMG_0001_2.JPG".
QString numberedName(const QString &fileName, int k);

struct Plan {
    QString fileName;   // the name the image has in the book's folder
    bool copy = true;   // false when that file already is the image
};

// Where source goes in folder under fileName. A file of that name, or of that
// name in another case (Windows and USB sticks do not tell them apart), that
// is the source itself or has the same bytes is taken as it is; one with
// other bytes makes the first free numbered name the image's name.
Plan plan(const QString &source, const QString &folder, const QString &fileName);

// fileName as Windows file systems (FAT, exFAT, NTFS) accept it: each of
// : * ? " < > | \ in its full-width form, a trailing dot or blank dropped.
QString windowsFileName(const QString &fileName);

// The name under which a picture can be stored in folder: fileName, or, when
// the folder's file system refuses the characters Windows reserves (a USB
// stick), windowsFileName(fileName).
QString storableName(const QString &folder, const QString &fileName);

// Copies source to the new file destination. Returns the reason on failure.
QString copy(const QString &source, const QString &destination);

struct Carried {
    QStringList records;   // the record lines, naming each picture as it is named in the new folder
    QString failedPicture; // the path of a picture that could not be copied, and why
    QString reason;
};

// A book saved into another folder takes its records' pictures along: each
// picture found in fromFolder is copied into toFolder as registering copies
// it (a different file there is never replaced; the copy then gets a free
// name, which its record names). A record whose picture is missing stays as
// it is. Stops at the first copy that fails.
Carried carryPictures(const QString &fromFolder, const QString &toFolder, const QStringList &records);

} // namespace imagestore
