#pragma once
// What a window knows of its book's file: the bytes it last read or wrote,
// kept whole (they are shared with the read, and a book is small). Before the window writes, the file on disk is
// compared with that: another window of the program may have registered
// records since (the only change taken in), or another program may have
// changed the file in some other way (nothing may then be written over it).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bookstamp {

struct Stamp {
    QString path;        // the book file these bytes were read from or written to
    QByteArray bytes;    // null: nothing known
    int records = 0;     // record lines in them

    bool known() const { return !bytes.isNull(); }
};

Stamp of(const QString &path, const QByteArray &bytes, int records);

struct Change {
    enum class Kind { None, RecordsAppended, Other };
    Kind kind = Kind::None;
    QStringList appended;   // RecordsAppended: the new record lines, in file order
};

// How the file's bytes now differ from those of the stamp. Records appended
// are whole record lines after the known bytes, each after a CR LF, as the
// program appends them: fourteen values each followed by a comma, CP932, no
// line end after the last, and the book within its size.
Change compare(const Stamp &known, const QByteArray &now);

// The record line with its number replaced: a record that was only in memory
// moves behind those another window wrote, and its number follows its place.
QString renumbered(const QString &recordLine, int number);

} // namespace bookstamp
