#pragma once
// The two kinds of line in a book file, split and built. Values are neither
// quoted nor escaped: every value is followed by one comma.

#include <QString>
#include <QStringList>

#include <array>

namespace booklines {

// A classification line "M,A,B,": the major name, then each minor value.
struct ClassLineParts {
    bool hasComma = false;   // a line without a comma names no item
    QString majorName;       // text before the first comma
    QString minorPart;       // text after it ("A,B,")
};

ClassLineParts splitClassLine(const QString &line);

// Cuts minor values off the front of a minor part, each up to its comma.
// An empty value (two commas in a row) is kept and ends the list; text after
// the last comma is not a value.
QStringList splitMinorValues(const QString &minorPart);

// What follows the empty value that ends an item's list ("B," of "A,,B,"):
// values that no list shows but that records may name. Empty when nothing does.
QString hiddenMinorTail(const QString &minorPart);

// "M," for an item without values, "M,A,B," otherwise; "," for an empty item.
// A hidden tail, when given, stays behind an empty value, as it was read.
QString buildClassLine(const QString &majorName, const QStringList &minorValues, const QString &hiddenTail = {});

// Positions of the fourteen values of a record line.
enum RecordPosition {
    kNumber = 0,
    kComment = 1,
    kFileName = 2,
    kName = 3,
    kFirstValue = 4,   // chosen value of item i is at kFirstValue + i
    kRecordValueCount = 14
};

// The values of a record line, from the left up to each comma, at most
// fourteen. `count` tells how many were found; the rest are empty.
struct RecordFields {
    std::array<QString, kRecordValueCount> values;
    int count = 0;
    const QString &operator[](int position) const { return values[position]; }
};

RecordFields splitRecordLine(const QString &line);
// The name of a record line, as splitRecordLine gives it, without the rest.
QString recordName(const QString &line);
// The value at position of a record line, as splitRecordLine gives it.
QString recordValue(const QString &line, int position);

// Every value followed by one comma.
QString buildRecordLine(const QStringList &values);

// The full-width space that stands for an empty comment or name.
inline const QString kEmptyText = QStringLiteral("\u3000");

} // namespace booklines
