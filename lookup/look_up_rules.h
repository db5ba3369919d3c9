#pragma once
// Rules of the look-up lists that have something to compute: which record
// lines a pick or a search keeps, and where the stepping buttons stand.

#include <QString>
#include <QStringList>

namespace lookup {

// A record line matches a value when the value occurs anywhere in the whole
// line (number, comment, file name, name, the ten values and the commas),
// character for character: case and full/half width count, nothing is
// trimmed. An empty value matches every line.
bool lineMatches(const QString &recordLine, const QString &value);

// The lines that match value, in their order.
QStringList matchingLines(const QStringList &recordLines, const QString &value);

// "*" or "＊" alone asks for every record.
bool asksForAllRecords(const QString &searchText);

// What a text search adds to the result: every line for an asterisk,
// otherwise the lines that contain the text as typed.
QStringList searchLines(const QStringList &recordLines, const QString &searchText);

// The stepping buttons "<<" (Command1) and ">>" (Command2): the number of
// the record they step from, and whether either reads "∥" because it has
// reached its end. Their captions are written from this.
struct RecordStepping {
    int shown = 0;
    bool backStopped = false;
    bool forwardStopped = false;
    QString backCaption() const;
    QString forwardCaption() const;
};

// After entry index of a list of count names was shown: stopped at either
// end, both for a one-name list. The record shown stays as it is.
RecordStepping afterListClick(RecordStepping stepping, int index, int count);

} // namespace lookup
