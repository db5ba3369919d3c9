#pragma once
// The benchmark's book: 991 records with Japanese names and comments of
// realistic length, ten items of five values each, and one picture per
// record in the book's folder — 4000x3000 JPEG photos, some 6000x4000, some
// 12-megapixel phone photos stored sideways with an EXIF orientation, some
// GIF and BMP. A few distinct photos are drawn and linked (or copied)
// to all 991 names.

#include <QString>
#include <QStringList>

namespace bench {

constexpr int kRecords = 991;
constexpr int kItems = 10;

struct BenchBook {
    QString folder;
    QString bookPath;
    QStringList recordLines;        // as written, in order
    QStringList recordNames;        // the name of each record, in order
    QStringList pictureFiles;       // the picture's name of each record, in order
    QStringList pickedValues;       // per item, the value that most records have
    int largePhotoRecord = -1;      // index of a record with a 6000x4000 JPEG
    int phonePhotoRecord = -1;      // index of a record with a phone photo, 3000x4000 upright
};

// Writes the book into root/book, its distinct pictures into root/masters.
BenchBook makeBenchBook(const QString &root);

} // namespace bench
