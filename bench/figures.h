#pragma once
// The measured figures: each runs the program's own code and, interleaved
// with it, the bare Qt work it is held against, and gives both medians.

#include "bench/bench_book.h"

#include <QSize>

namespace bench {

struct Pair {
    double ours = 0;    // ms
    double limit = 0;   // ms
};

Pair openBook(const BenchBook &book, int runs);
Pair listAllThenPick(const BenchBook &book, int runs);
// The counts of each value of one value box, as its list opens with every
// record listed, against the same matching of those values done bare.
Pair countValues(const BenchBook &book, int runs);
// A click on the record until Image1 shows its photo, upright the size given.
Pair showPhoto(const BenchBook &book, int record, QSize upright, int runs);
Pair exportHtml(const BenchBook &book, int runs);
// The booklet PDF of every record, against each picture decoded at its
// printed size and drawn with its text lines into a PDF.
Pair bookletPdf(const BenchBook &book, int runs);
// The peak resident memory of opening the book, listing every record, showing
// the large and the phone photo and writing the HTML page and the booklet,
// counted from the call: run before any baseline decodes a photo whole.
double ownWorkPeakMiB(const BenchBook &book);
// On the Qt platform given (and X display, for xcb).
Pair startUp(const QString &program, const QString &baseline, const QString &platform, const QString &display,
             int runs);

} // namespace bench
