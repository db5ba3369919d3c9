#include "book/book_file.h"

#include "book/cp932.h"
#include "platform/disk_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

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

ReadResult read(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.status = ReadResult::Status::CannotOpen;
        result.error = QFileInfo(path).isDir() ? QStringLiteral("フォルダです") : reasonOf(file);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadResult::Status::CannotOpen;
        result.error = reasonOf(file);
        return result;
    }
    return parse(bytes);
}

QByteArray encodeLines(const QStringList &lines)
{
    return cp932::encode(lines.join(QStringLiteral("\r\n")));
}

QString appendLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::ExistingOnly))
        return reasonOf(file);
    const QByteArray bytes = "\r\n" + cp932::encode(line);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return reasonOf(file);
    // The registration is reported done only once the line is on disk.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    file.close();
    return {};
}

QString backupPath(const QString &bookPath)
{
    return bookPath.chopped(qMin(4, bookPath.size())) + QStringLiteral("BK.tvx");
}

QString writeBackup(const QString &bookPath)
{
    QFile book(bookPath);
    if (!book.open(QIODevice::ReadOnly))
        return reasonOf(book);
    const QByteArray bytes = book.readAll();
    if (book.error() != QFileDevice::NoError)
        return reasonOf(book);
    return diskfile::saveAtomically(backupPath(bookPath), bytes);
}

QString bookNameFromPath(const QString &bookPath)
{
    const QString name = QFileInfo(bookPath).fileName();
    return name.chopped(qMin(4, name.size()));
}

} // namespace bookfile
