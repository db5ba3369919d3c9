// Saves a large book as the Step 1 screen does (backup first, then the book,
// both replaced atomically), so that a test can kill it part way:
// `save_book_child BOOK VERSION`.

#include "support/big_book.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString book = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytes = bookfile::encodeLines(testsupport::bigBookLines(QByteArray(argv[2]).toInt()));
    std::puts("ready");
    std::fflush(stdout);
    QString error = bookfile::writeBackup(book);
    if (error.isEmpty())
        error = bookfile::saveAtomically(book, bytes);
    return error.isEmpty() ? 0 : 1;
}
