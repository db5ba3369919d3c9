#include "platform/disk_file.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diskfile {
namespace {

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// A rename is not on disk until its folder is: without this a crash right
// after a save could bring back the old name on some file systems.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool anythingAt(const QString &path)
{
    struct stat status;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

ReplacingFile::ReplacingFile(const QString &path) : m_path(path) {}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open()
{
    discard();
    // A file the person made read-only is not replaced, though its folder
    // would let the rename do it.
    struct stat old;
    const QByteArray path = QFile::encodeName(m_path);
    if (::lstat(path.constData(), &old) == 0 && S_ISREG(old.st_mode) && ::access(path.constData(), W_OK) != 0) {
        fail(errno);
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    // A name of its own that nothing is at: O_EXCL makes a new file or
    // fails, even where a link has the name. The permissions are those of
    // any new file (the umask applies), unless a file is replaced.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + "/.tavinex3-"
                                + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
            break;
        }
        if (errno != EEXIST) {
            fail(errno);
            return false;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST);
        return false;
    }
    if (!m_file.open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        m_error = m_file.errorString();
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (m_fd < 0)
        return false;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        discard();
        return false;
    }
    m_file.close();
    // The permissions of the file replaced, not of whatever a link there
    // leads to.
    struct stat old;
    if (::lstat(QFile::encodeName(m_path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
        const int error = errno;
        m_fd = -1;
        fail(error);
        return false;
    }
    m_fd = -1;
    if (::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        fail(errno);
        return false;
    }
    m_temporary.clear();
    syncFolderOf(m_path);
    return true;
}

void ReplacingFile::fail(int error)
{
    m_error = reasonOf(error);
    discard();
}

void ReplacingFile::discard()
{
    if (m_file.isOpen())
        m_file.close();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

QString saveAtomically(const QString &path, const QByteArray &bytes)
{
    ReplacingFile file(path);
    if (!file.open())
        return file.errorString();
    if (file.device()->write(bytes) != bytes.size()) {
        const QString reason = file.device()->errorString();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString reason = reasonOf(errno);
        if (fd >= 0)
            ::close(fd);
        return reason;
    }
    ::close(fd);
    syncFolderOf(path);
    return {};
}

} // namespace diskfile
