/*
 * Times work in this process and whole child processes, keeps threads on one core, and reads peak
 * memory, all through Linux interfaces. elapsedMs runs an action and then settle, so the events it
 * left queued count toward its time, and median reduces several such runs to one figure. processMs
 * takes the child's own report of when it was shown and subtracts the start time taken here.
 * OnOneCore pins every thread while it lives and restores the saved mask when it goes.
 * resetPeakMemory is meant to come before the work that peakMemoryMiB then reports on.
 */
#include "bench/measure.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>

namespace bench {

void settle()
{
    // Handling one event can post others, so a single pass could leave some pending; three rounds
    // of posting and processing drain most chains.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

double elapsedMs(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // Sorted {3,1,2} has n=3, which is odd, and gives values.at(1)=2; sorted {4,1,3,2} gives
    // (2+3)/2=2.5; an empty list gives 0.
    return n == 0 ? 0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double processMs(const QString &program, const QStringList &arguments, const QString &platform,
                 const QString &display)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("TAVINEX_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // The start is read on CLOCK_MONOTONIC just before the launch, so the time to start the
    // program counts; the child's number must be nanoseconds on that same clock.
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    process.start(program, arguments);
    // A failure to finish within 60 s, a crash, or a non-zero exit code is fatal.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s did not start and quit: %s\n%s", qPrintable(program), qPrintable(process.errorString()),
               process.readAllStandardError().constData());
    const QByteArray said = process.readAllStandardOutput();
    // The last "shown " wins, and at + 6 skips those six characters; if it is absent, ok stays
    // false and the run is fatal.
    const qsizetype at = said.lastIndexOf("shown ");
    bool ok = false;
    const qint64 shown = at < 0 ? 0 : said.mid(at + 6).trimmed().toLongLong(&ok);
    if (!ok)
        qFatal("%s did not say when it was shown: %s", qPrintable(program), said.constData());
    // With a start at 5 s 0 ns (5,000,000,000 ns) and a report of "shown 5250000000", the result
    // is 250 ms.
    return (shown - (start.tv_sec * 1'000'000'000LL + start.tv_nsec)) / 1e6;
}

namespace {

// Threads started meanwhile take the mask of the thread that starts them.
void setEveryThreadsCores(const cpu_set_t &cores)
{
    // Each directory name is a thread id, and sched_setaffinity on it moves only that thread.
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads)
        sched_setaffinity(thread.toInt(), sizeof cores, &cores);
}

} // namespace

OnOneCore::OnOneCore()
{
    CPU_ZERO(&m_previous);
    // The mask the process had before, which the destructor puts back on every thread.
    sched_getaffinity(0, sizeof m_previous, &m_previous);
    cpu_set_t one;
    CPU_ZERO(&one);
    // The core the calling thread is on right now becomes the only one allowed.
    CPU_SET(sched_getcpu(), &one);
    setEveryThreadsCores(one);
}

OnOneCore::~OnOneCore()
{
    setEveryThreadsCores(m_previous);
}

void resetPeakMemory()
{
    // "5" resets the peak resident set size of this process (Linux 4.0 on).
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double peakMemoryMiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(file.readAll()));
    // VmHWM is given in kB: 204800 kB becomes 200 MiB. An unreadable file or a missing line gives
    // -1.
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

} // namespace bench
