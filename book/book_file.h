#pragma once
// The book file on disk: CP932 text, lines separated by CR LF and no line
// end after the last line. The first ten lines are the classification
// items, every later line is one record. A book holds at most 1001 lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bookfile {

constexpr int kItemCount = 10;       // classification lines 0 to 9
constexpr int kMaxLines = 1001;      // lines 0 to 1000
constexpr int kMaxRecords = kMaxLines - kItemCount;
// The largest file read as a book: 1001 lines of a few kilobytes each fit
// many times over, and so do long comments (991 records with comments of
// 12000 characters take 24 MB). A larger file is no book, and is not read
// into memory.
constexpr qint64 kMaxBookBytes = 64 * 1024 * 1024;

// "データ総数 " and a count of records written with a leading blank, as a
// number with room for a sign: two blanks in all before the digits.
inline QString dataCountCaption(int count)
{
    return QStringLiteral("データ総数  %1").arg(count);
}

struct ReadResult {
    // NotAFile: a pipe, a device or a socket, which is never read.
    // TooLarge: larger than kMaxBookBytes. NotABook: a NUL byte, which no
    // text has (a picture or a program given the book's name).
    enum class Status { Ok, CannotOpen, TooManyLines, NotAFile, TooLarge, NotABook };
    Status status = Status::Ok;
    QStringList lines;          // every line, file order (empty unless Ok)
    QByteArray bytes;           // the file as read
    int lineCount = 0;          // lines in the file, also when too many
    int firstInvalidLine = -1;  // first line with bytes that are not CP932;
                                // such bytes read as U+FFFD, which no save writes
    QString error;              // why it was not read, short: the system's reason
                                // when it cannot be opened, the kind of file, the size
    bool appendable = false;    // a record appended as CR LF + line becomes the
                                // next record: ten lines or more, no line end last
};

// Lines of decoded text. CR LF, a lone CR and a lone LF each end a line; a
// line end at the very end of the text starts no further line.
QStringList splitLines(const QString &text);

// The book in the bytes of a book file. Empty lines at the very end are no
// records: a book's file never ends in one, since nothing follows its last line.
ReadResult parse(const QByteArray &bytes);

// The bytes of the book file at path, reached through a link too (the
// person chose it), unparsed: Ok with bytes, or why they were not read.
// Only a regular file of at most kMaxBookBytes is read, and a pipe never
// blocks the reading.
ReadResult readBytes(const QString &path);

// The book file at path, read as readBytes reads it.
ReadResult read(const QString &path);

// The sentence that tells why the book could not be read: the line under
// the file's path in the message. Empty for Ok.
QString readFailureText(const ReadResult &read);

// The file bytes of the given lines: CR LF between lines, none after the last.
QByteArray encodeLines(const QStringList &lines);

// Adds CR LF and the line to the end of the existing file at path, in one
// write, and syncs it to disk. A missing file is not created, and a link at
// path is not written through: the whole-book write would replace the link,
// so an append through it would go where the book is not.
QString appendLine(const QString &path, const QString &line);

// The book path less its last four characters, plus "BK.tvx".
QString backupPath(const QString &bookPath);

// Copies the book file as it is now to its backup path, atomically.
QString writeBackup(const QString &bookPath);

// The book's name: the file name without its last four characters.
QString bookNameFromPath(const QString &bookPath);

} // namespace bookfile
