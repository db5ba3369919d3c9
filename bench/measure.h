#pragma once
// Timing helpers: one run in milliseconds (with the events it left pending,
// such as layouts and paints, processed), the median of several, a whole
// process from start to exit, keeping processes on one core, and the
// process's peak resident memory.

#include <QString>
#include <QStringList>

#include <functional>

#include <sched.h>

namespace bench {

double elapsedMs(const std::function<void()> &action);
double median(QList<double> values);
void settle();

// Milliseconds from starting program on the given Qt platform (and X
// display, for xcb) until it had shown its first window, as it says on
// quitting with status 0; fatal otherwise.
double processMs(const QString &program, const QStringList &arguments, const QString &platform,
                 const QString &display = {});

// While it lives, every thread of this process (Qt's own pool, which
// shares out the smoothing of large pictures, among them) and the
// processes it starts stay on the core the calling thread runs on: the
// cores of a virtual machine can differ in speed, two programs timed
// against each other should run on the same one, and work timed on one
// core must not borrow another.
class OnOneCore
{
public:
    OnOneCore();
    ~OnOneCore();
    OnOneCore(const OnOneCore &) = delete;
    OnOneCore &operator=(const OnOneCore &) = delete;

private:
    cpu_set_t m_previous;
};

// Starts counting the peak resident memory afresh (where the kernel allows it).
void resetPeakMemory();
double peakMemoryMiB();

} // namespace bench
