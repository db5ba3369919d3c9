#pragma once
// Where the sample bird book lies: in <data>/tavinex3/samples, <data> given
// relative to the program's folder, as it is installed (<prefix>/bin/../share)
// and as the build tree lays it out (its samples link to the source tree's);
// and a copy of it, made for a person to register into.

#include <QString>

namespace samplefolder {

// The sample book's folder ("鳥類図鑑" in the samples) with links resolved;
// empty when it is not there.
QString locate(const QString &programFolder, const QString &dataFromProgram);

// A folder for a copy of the sample: parent/name, or parent/name_2,
// parent/name_3, ... when that is taken.
QString freeFolder(const QString &parent, const QString &name);

// The book file bookFile in the copy of the sample used last: among the
// folders parent/name, parent/name_2, ... that hold it as a file, the one
// whose book was written last. Empty when there is none.
QString latestCopy(const QString &parent, const QString &name, const QString &bookFile);

// Copies the files of folder from into the new folder to (made with its
// parents), each writable by its owner, so that the copy can be registered
// into. Returns an empty string, or the reason it failed (a part made
// before the failure is removed again).
QString copyFolder(const QString &from, const QString &to);

} // namespace samplefolder
