#pragma once
// Rules of the look-up lists that have something to compute: which record
// lines a pick or a search keeps, the captions of the stepping buttons after
// a name was clicked.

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

// Captions of "<<" and ">>" after entry index of a list of count names was
// shown: "∥" at either end, both for a one-name list.
struct SteppingCaptions {
    QString back;
    QString forward;
};
SteppingCaptions captionsAfterListClick(int index, int count);

} // namespace lookup
