#pragma once
// The one open book as the main window holds it. The classification items
// themselves live in the Step 1 controls (major names in Text1, values in the
// lists of Combo1); the record list is the hidden list box List2.

#include "book/book_file.h"
#include "book/book_lines.h"

#include <QString>

#include <array>

struct PictureBook {
    QString BookPath;                                   // all writes go here
    std::array<QString, bookfile::kItemCount + 1> ClassLine;   // index 10 unused
    std::array<QString, bookfile::kItemCount + 1> MajorName;
    std::array<QString, bookfile::kItemCount + 1> MinorList;
    std::array<QString, bookfile::kMaxLines> BookLine;  // record k is BookLine[k + 9]
    booklines::RecordFields RecordField;                 // the record shown or worked on
};
