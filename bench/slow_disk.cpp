/*
 * Builds the slow disk step by step and takes it apart again. The constructor stops at the first
 * failure and leaves its reason in m_why; an empty m_why means every step so far worked. It makes
 * the image file, formats it, attaches it as a loop device, reads the device's numbers, and mounts
 * it. throttle() adds the limits later, so files laid out first are written at full speed. The
 * destructor undoes, in reverse order, only the steps that succeeded.
 */
#include "bench/slow_disk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace bench {
namespace {

// A USB 2 stick: reads at 25 MiB/s and writes at 8 MiB/s. (A limit on
// requests a second would count every page exfat-fuse writes as one.)
constexpr qint64 kReadBytesPerSecond = 25 << 20;
// 8 << 20 is 8,388,608 bytes a second.
constexpr qint64 kWriteBytesPerSecond = 8 << 20;
constexpr qint64 kImageBytes = 96 << 20;

// setThrottle appends the control file's name to this prefix.
const QString kThrottles = QStringLiteral("/sys/fs/cgroup/blkio/blkio.throttle.");

// Runs program; empty when it succeeded, otherwise what went wrong.
QString run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    // Checking the path first gives a clear reason when a command is missing, rather than a failed
    // start.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QStringLiteral("%1 is not installed").arg(program);
    QProcess process;
    process.start(program, arguments);
    // A run that takes longer than 30 s or exits non-zero returns its trimmed standard error as
    // the reason.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return {};
}

bool setThrottle(const QString &name, const QString &device, qint64 limit)
{
    QFile file(kThrottles + name);
    // Writes "major:minor limit", for example "7:0 8388608". A limit of 0 removes the device's
    // rule.
    return file.open(QIODevice::WriteOnly) && file.write(QStringLiteral("%1 %2").arg(device).arg(limit).toLatin1()) > 0;
}

} // namespace

SlowDisk::SlowDisk(const QString &scratch)
{
    if (::geteuid() != 0) {
        m_why = QStringLiteral("making a loop device and throttling it needs root");
        return;
    }
    if (!QFile::exists(kThrottles + QStringLiteral("write_bps_device"))) {
        m_why = QStringLiteral("the kernel's block I/O throttle (cgroup v1 blkio) is not mounted");
        return;
    }
    m_image = QDir(scratch).filePath(QStringLiteral("stick.img"));
    m_mount = QDir(scratch).filePath(QStringLiteral("stick"));
    QFile image(m_image);
    // resize extends the new, empty file to 96 MiB.
    if (!QDir().mkpath(m_mount) || !image.open(QIODevice::WriteOnly) || !image.resize(kImageBytes)) {
        m_why = QStringLiteral("no room for the stick's image in %1").arg(scratch);
        return;
    }
    image.close();
    // Each step runs only while m_why is still empty; losetup -f --show prints the device it
    // chose, and that path goes into m_device.
    m_why = run(QStringLiteral("mkfs.exfat"), {m_image});
    if (m_why.isEmpty())
        m_why = run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &m_device);
    if (!m_why.isEmpty())
        return;
    struct stat status;
    if (::stat(QFile::encodeName(m_device).constData(), &status) != 0) {
        m_why = QStringLiteral("the loop device %1 cannot be found").arg(m_device);
        return;
    }
    // For a device file, st_rdev holds the numbers the throttle identifies the device by.
    m_throttle = QStringLiteral("%1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    m_why = run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mount});
    // The destructor unmounts only when this is true.
    m_mounted = m_why.isEmpty();
}

void SlowDisk::throttle()
{
    // Set before either write, so the destructor clears the limits even when only one of them was
    // taken.
    m_throttled = true;
    if (!setThrottle(QStringLiteral("read_bps_device"), m_throttle, kReadBytesPerSecond)
        || !setThrottle(QStringLiteral("write_bps_device"), m_throttle, kWriteBytesPerSecond))
        m_why = QStringLiteral("the block I/O throttle refused the limits");
}

SlowDisk::~SlowDisk()
{
    // Limits are lifted first, then the file system is unmounted, then the loop device is
    // detached.
    if (m_throttled)
        for (const char *name : {"read_bps_device", "write_bps_device"})
            setThrottle(QLatin1String(name), m_throttle, 0);
    if (m_mounted)
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_mount});
    // m_device is filled only when losetup succeeded, so an empty one means nothing was attached.
    if (!m_device.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
}

} // namespace bench
