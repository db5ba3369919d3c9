#pragma once
// The measured figures: each runs the program's own code and, interleaved
// with it, the bare Qt work it is held against, and gives both medians.

#include "bench/bench_book.h"

namespace bench {

struct Pair {
    double ours = 0;    // ms
    double limit = 0;   // ms
};

Pair openBook(const BenchBook &book, int runs);
Pair listAllThenPick(const BenchBook &book, int runs);
Pair showLargePhoto(const BenchBook &book, int runs);
// Leaves the peak memory of the process as the export left it.
Pair exportHtml(const BenchBook &book, int runs);
// The booklet PDF of every record, against each picture decoded at its
// printed size and drawn with its text lines into a PDF.
Pair bookletPdf(const BenchBook &book, int runs);
Pair startUp(const QString &program, const QString &baseline, int runs);

} // namespace bench
