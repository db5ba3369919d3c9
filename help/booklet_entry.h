#pragma once
// One record of the booklet PDF: what its cell shows.

#include <QString>
#include <QStringList>

#include <array>

class FolderPictures;

namespace booklet {

constexpr int kItems = 10;
using ItemNames = std::array<QString, kItems>;

struct Entry {
    QString number;
    QString name;
    QString comment;
    // "【item】value" for each item whose name and value are both given.
    QStringList itemLines;
    // The picture's name as the record gives it.
    QString fileName;
    // Where the picture lies; empty when the record names none, or none
    // in the book's folder (a name with a folder part, a link out of it).
    QString picturePath;
};

// The record of recordLine, its items named by itemNames, its picture
// looked up in the book's folder.
Entry fromRecordLine(const QString &recordLine, const ItemNames &itemNames, FolderPictures &pictures);

} // namespace booklet
