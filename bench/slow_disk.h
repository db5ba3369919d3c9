#pragma once
// A disk as slow as a USB 2 stick, made on this machine for the figures
// that write to one: an exFAT file system (exfat-fuse, as the kernel here
// has no exFAT of its own) in a file attached as a loop device, whose reads
// and writes the kernel's block I/O throttle (cgroup v1's blkio controller)
// then holds to a stick's speeds. The kernel has no device mapper, so the
// delay target that would add a stick's latency to each request cannot be
// made; the throttle's limits on bytes a second are the stick's. Making it
// needs root and the commands losetup, mkfs.exfat, mount.exfat-fuse and
// fusermount; where something is missing, nothing is made and whyNot says
// what.

#include <QString>

namespace bench {

class SlowDisk
{
public:
    // The file system's image goes into scratch.
    explicit SlowDisk(const QString &scratch);
    ~SlowDisk();
    SlowDisk(const SlowDisk &) = delete;
    SlowDisk &operator=(const SlowDisk &) = delete;

    bool isMade() const { return m_mounted && m_why.isEmpty(); }
    // The mounted file system's root.
    QString folder() const { return m_mount; }
    QString whyNot() const { return m_why; }
    // Holds the disk to the stick's speeds from now on: what the figure
    // finds there already was written at the machine's own.
    void throttle();

private:
    QString m_image;
    QString m_device;
    QString m_mount;
    QString m_throttle;   // the device's "major:minor", once attached
    QString m_why;
    bool m_mounted = false;
    bool m_throttled = false;
};

} // namespace bench
