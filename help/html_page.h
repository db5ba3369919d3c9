#pragma once
// The exported HTML page: the pictures of the listed records four to a row,
// each row a small table with the names above the pictures and a caption
// below them. Lines end in CR LF; the caller encodes the page in CP932.
//
// Texts from the book and the form are escaped and file names are
// percent-encoded, so that any name or comment shows as it was typed and
// every link reaches its file.

#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace htmlpage {

// The first three classification items are named in every caption.
constexpr int kCaptionItems = 3;
using MajorNames = std::array<QString, kCaptionItems>;

// One record of the look-up list as the page shows it.
struct Entry {
    QString listName;                          // its entry in the look-up list
    QString name;                              // the record's own name
    QString comment;
    QString fileName;                          // as the record stores it, when a plain name;
                                               // the export puts the picture's path from
                                               // the page there
    std::array<QString, kCaptionItems> values; // chosen values of the first three items
    QSize pixelSize;                           // the picture's size; invalid when unreadable
};

// The listed record with the values of its record line.
Entry fromRecordLine(const QString &listName, const QString &recordLine);

// Height and width of a picture on the page.
struct CellSize {
    float height = 0;
    float width = 0;
};

// Measured on the picture's size plus a 2-pixel frame on each side: a wide
// or square picture is 200 wide, a tall one 153 high. A picture that could
// not be measured gets the size of a square.
CellSize cellSize(QSize pixelSize);

// A leading blank and the number with at most seven significant digits:
// " 200", " 150.3106", " .5".
QString formatSize(float value);

QString escapeText(const QString &text);
QString escapeAttribute(const QString &value);
// Characters that CP932 cannot hold as numeric character references
// ("&#128512;"), for text that only the page holds: the title, the font size
// and the book's name (its file name), never the book's own text.
QString withCharacterReferences(const QString &text);
// A picture's path from the page as an href or src value: percent-encoded
// UTF-8 (its folder separators kept), then escaped.
QString fileReference(const QString &fileName);

// The heading line: the title in the chosen font size, both escaped and
// written with character references where CP932 has no form.
QString headingLine(const QString &fontSize, const QString &title);

QString caption(const Entry &entry, const MajorNames &majorNames);
QString pictureTag(const Entry &entry);

// The tables for the listed records: a full-row table for every four, then
// one trailing table for the rest.
QString tables(const QList<Entry> &entries, const MajorNames &majorNames);

// The whole page, ending in "</body>" and CR LF; the book's name escaped and
// written with character references.
QString page(const QString &bookName, const QString &heading, const QString &tables);

} // namespace htmlpage
