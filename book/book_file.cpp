#include "book/book_file.h"

#include "book/cp932.h"
#include "platform/disk_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bookfile {
namespace {

QString reasonOf(const QFileDevice &file)
{
    return file.errorString();
}

// The lines of a book's text, but for the empty ones at its end.
QStringList linesOf(const QString &text)
{
    QStringList lines = splitLines(text);
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Takes the book's line count into result; false when it has too many.
bool countLines(ReadResult &result, qsizetype count)
{
    result.lineCount = int(count);
    result.appendable = result.appendable && result.lineCount >= kItemCount;
    if (result.lineCount <= kMaxLines)
        return true;
    result.status = ReadResult::Status::TooManyLines;
    return false;
}

QString systemReason()
{
    return QString::fromLocal8Bit(strerror(errno));
}

QString linkNotWritten()
{
    return QStringLiteral("図鑑ファイルがリンクなので、リンクの先には書き込みません。");
}

// What a file that is not a regular one is, as a reason.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプです");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットです");
    return QStringLiteral("特殊なファイルです");
}

ReadResult readFailure(ReadResult::Status status, const QString &error)
{
    ReadResult result;
    result.status = status;
    result.error = error;
    return result;
}

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    int start = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

ReadResult parse(const QByteArray &bytes)
{
    ReadResult result;
    result.bytes = bytes;
    result.appendable = !bytes.endsWith('\n') && !bytes.endsWith('\r');
    // A book without a bad byte is decoded whole: no CP932 character has a
    // CR or LF byte in it, so its lines are the decoded text's lines.
    if (const cp932::Decoded whole = cp932::decode(bytes); !whole.hadInvalidBytes) {
        result.lines = linesOf(whole.text);
        if (!countLines(result, result.lines.size()))
            result.lines.clear();
        return result;
    }
    // Otherwise line by line, so that a bad byte is traced to its line and
    // cannot swallow the line end after it.
    const QStringList rawLines = linesOf(QString::fromLatin1(bytes));
    if (!countLines(result, rawLines.size()))
        return result;
    result.lines.reserve(rawLines.size());
    for (const QString &raw : std::as_const(rawLines)) {
        cp932::Decoded line = cp932::decode(raw.toLatin1());
        if (line.hadInvalidBytes) {
            if (result.firstInvalidLine < 0)
                result.firstInvalidLine = result.lines.size();
            // An illegal byte decodes to U+001A, which CP932 could write back
            // as a different byte; U+FFFD cannot be written, so a save that
            // would carry it is refused instead of changing the book silently.
            line.text.replace(QChar(0x1A), QChar(0xFFFD));
        }
        result.lines.append(line.text);
    }
    return result;
}

ReadResult readBytes(const QString &path)
{
    // Opened without waiting, so that a pipe given the book's name is told
    // about instead of waited on; only then is it looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return readFailure(ReadResult::Status::CannotOpen, systemReason());
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const QString reason = systemReason();
        ::close(fd);
        return readFailure(ReadResult::Status::CannotOpen, reason);
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        return readFailure(ReadResult::Status::CannotOpen, QStringLiteral("フォルダです"));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return readFailure(ReadResult::Status::NotAFile, kindOf(status.st_mode));
    }
    const auto tooLarge = [](qint64 bytes) {
        return readFailure(ReadResult::Status::TooLarge,
                           QStringLiteral("%1 MB あります").arg(QString::number(double(bytes) / (1024 * 1024), 'f', 1)));
    };
    if (status.st_size > kMaxBookBytes) {
        ::close(fd);
        return tooLarge(status.st_size);
    }
    // Read to its end, which a file growing meanwhile moves: never more
    // than the limit.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxBookBytes + 1));
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString reason = systemReason();
            ::close(fd);
            return readFailure(ReadResult::Status::CannotOpen, reason);
        }
        if (n == 0)
            break;
        got += n;
        if (got > kMaxBookBytes) {
            ::close(fd);
            return tooLarge(got);
        }
    }
    ::close(fd);
    bytes.truncate(got);
    ReadResult result;
    result.bytes = bytes;
    return result;
}

ReadResult read(const QString &path)
{
    ReadResult result = readBytes(path);
    if (result.status != ReadResult::Status::Ok)
        return result;
    if (result.bytes.contains('\0')) {
        result.status = ReadResult::Status::NotABook;
        result.error = QStringLiteral("文字ではないバイトがあります");
        result.bytes.clear();
        return result;
    }
    return parse(result.bytes);
}

QString readFailureText(const ReadResult &read)
{
    switch (read.status) {
    case ReadResult::Status::Ok:
        break;
    case ReadResult::Status::TooManyLines:
        return QStringLiteral("この図鑑ファイルは %1 行あります。図鑑に入るのは %2 行（記録 %3 件）までです。")
            .arg(read.lineCount)
            .arg(kMaxLines)
            .arg(kMaxRecords);
    case ReadResult::Status::CannotOpen:
        return QStringLiteral("この図鑑ファイルを読めません。（%1）").arg(read.error);
    case ReadResult::Status::NotAFile:
        return QStringLiteral("これは図鑑ファイルではないので、読みません。（%1）").arg(read.error);
    case ReadResult::Status::TooLarge:
        return QStringLiteral("このファイルは大きすぎるので、図鑑として読みません。図鑑ファイルは %1 MB までです。（%2）")
            .arg(kMaxBookBytes / (1024 * 1024))
            .arg(read.error);
    case ReadResult::Status::NotABook:
        return QStringLiteral("これは図鑑ファイルではありません。（%1）").arg(read.error);
    }
    return {};
}

QByteArray encodeLines(const QStringList &lines)
{
    return cp932::encode(lines.join(QStringLiteral("\r\n")));
}

QString appendLine(const QString &path, const QString &line)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? linkNotWritten() : systemReason();
    struct stat status;
    const bool looked = ::fstat(fd, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        const QString reason = looked ? kindOf(status.st_mode) : systemReason();
        ::close(fd);
        return reason;
    }
    QFile file;
    if (!file.open(fd, QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return reasonOf(file);
    }
    const QByteArray bytes = "\r\n" + cp932::encode(line);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return reasonOf(file);
    // The registration is reported done only once the line is on disk.
    if (::fsync(fd) != 0)
        return systemReason();
    file.close();
    return {};
}

QString backupPath(const QString &bookPath)
{
    return bookPath.chopped(qMin(4, bookPath.size())) + QStringLiteral("BK.tvx");
}

QString writeBackup(const QString &bookPath)
{
    const ReadResult book = readBytes(bookPath);
    if (book.status != ReadResult::Status::Ok)
        return book.error;
    return diskfile::saveAtomically(backupPath(bookPath), book.bytes);
}

QString bookNameFromPath(const QString &bookPath)
{
    const QString name = QFileInfo(bookPath).fileName();
    return name.chopped(qMin(4, name.size()));
}

} // namespace bookfile
