#pragma once
// Timing helpers: one run in milliseconds (with the events it left pending,
// such as layouts and paints, processed), the median of several, a whole
// process from start to exit, and the process's peak resident memory.

#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

double elapsedMs(const std::function<void()> &action);
double median(QList<double> values);
void settle();

// Milliseconds from starting program until it exited with status 0; fatal otherwise.
double processMs(const QString &program);

// Starts counting the peak resident memory afresh (where the kernel allows it).
void resetPeakMemory();
double peakMemoryMiB();

} // namespace bench
