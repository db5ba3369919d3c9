#pragma once
// The file name under which the Step 1 screen saves a book.

#include <QString>

namespace savename {

// What the save dialog proposes: the book's name in folder, with "図鑑"
// added unless the name already ends with it. Only the name when no folder
// is known yet.
QString proposedPath(const QString &folder, const QString &bookName);

// A chosen path whose name does not end in ".tvx" gets it, so that the open
// dialog lists the book and its name loses exactly the extension.
QString withBookExtension(const QString &path);

} // namespace savename
