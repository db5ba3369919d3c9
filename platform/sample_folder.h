#pragma once
// Where the sample bird book lies: beside the installed program
// (<prefix>/bin/../share/tavinex3/samples) or, for a program run from its
// build folder, in the source tree it was built from.

#include <QString>

namespace samplefolder {

// The sample book's folder ("鳥類図鑑" in the first of the two sample
// folders that has it); empty when neither has it.
QString locate(const QString &programFolder, const QString &sourceSamples);

} // namespace samplefolder
