#pragma once
// Where the sample bird book lies: in <data>/tavinex3/samples, <data> given
// relative to the program's folder, as it is installed (<prefix>/bin/../share)
// and as the build tree lays it out (its samples link to the source tree's).

#include <QString>

namespace samplefolder {

// The sample book's folder ("鳥類図鑑" in the samples) with links resolved;
// empty when it is not there.
QString locate(const QString &programFolder, const QString &dataFromProgram);

} // namespace samplefolder
