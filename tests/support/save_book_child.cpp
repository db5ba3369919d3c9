// Saves a large book as the Step 1 screen does (backup first, then the book,
// both replaced atomically), so that a test can stop it part way:
// `save_book_child BOOK VERSION [LIMIT MODE]`.
//
// With LIMIT, no file may grow past LIMIT bytes. The first write that would
// is cut short at the limit, and the next one raises SIGXFSZ: with MODE
// "kill" the child then kills itself with SIGKILL, in the middle of the
// save, as a power cut or a crash would; with MODE "full" the signal is
// ignored and the write fails as on a full disk.

#include "platform/disk_file.h"
#include "support/big_book.h"

#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace {

void killSelf(int) { std::raise(SIGKILL); }

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 5)
        return 2;
    const QString book = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytes = bookfile::encodeLines(testsupport::bigBookLines(QByteArray(argv[2]).toInt()));
    if (argc == 5) {
        const rlim_t limit = QByteArray(argv[3]).toULongLong();
        const rlimit size{limit, limit};
        std::signal(SIGXFSZ, std::strcmp(argv[4], "kill") == 0 ? killSelf : SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            return 3;
    }
    QString error = bookfile::writeBackup(book);
    if (error.isEmpty())
        error = diskfile::saveAtomically(book, bytes);
    return error.isEmpty() ? 0 : 1;
}
