#pragma once
// The measured figures: each runs the program's own code and, interleaved
// with it, the bare Qt work it is held against, and gives both medians.

#include "bench/bench_book.h"

#include <QByteArray>
#include <QSize>

namespace bench {

struct Pair {
    double ours = 0;    // ms
    double limit = 0;   // ms
};

Pair openBook(const BenchBook &book, int runs);
// 全ての画像の表示 and ten picks, each a wait of its own: the longest of
// them, against the longest of the same bare work.
Pair listAllThenPick(const BenchBook &book, int runs);
// The counts of each value of one value box, as its list opens with every
// record listed, against the same matching of those values done bare.
Pair countValues(const BenchBook &book, int runs);
// A click on the record until Image1 shows its photo, upright the size
// given, against decoding it as large as Image1 shows it.
Pair showPhoto(const BenchBook &book, int record, QSize upright, int runs);
// The HTML export until the page is written, against reading the pictures'
// sizes from their headers and writing the same bytes.
Pair exportHtml(const BenchBook &book, int runs);
// The booklet PDF of every record, against each picture decoded at its
// printed size and drawn with its text lines into a PDF.
Pair bookletPdf(const BenchBook &book, int runs);
// The peak resident memory of opening the book, listing every record, showing
// the large and the phone photo and writing the HTML page and the booklet,
// counted from the call: run before any baseline decodes a photo whole.
double ownWorkPeakMiB(const BenchBook &book);
// The gallery on every record, its tab clicked with the help panel open.
struct GalleryFigures {
    Pair cold;          // until every thumbnail exists, against decoding each at thumbnail size on one core
    Pair firstScreen;   // cold, until the first screen shows, against decoding just those
    Pair warm;          // until the first screen shows, against reading those thumbnails' files
    double longestBlockMs = 0;   // the event loop's longest stop while the cold gallery fills
};
GalleryFigures gallery(const BenchBook &book, const QString &scratch, int runs);
// The peak resident memory of showing the gallery on every record, cold,
// in a process of its own: `tavinex_bench --gallery-peak BOOK CACHE` prints it.
double galleryPeakMiB(const QString &bookPath, const QString &cacheFolder);

// The first 図鑑で調べる on the start screen until the Step 3 screen is
// painted, or the first ヘルプと拡張機能を開く (on that screen) until the
// panel is painted, each in a new window, against a bare window showing
// controls of the same kinds, texts and places as those that came.
enum class FirstUse { LookUpScreen, HelpPanel };
Pair firstUse(FirstUse what, int runs);

// On the Qt platform given (and X display, for xcb), until the start
// screen is shown or, with a book given as the one argument, until the
// Step 3 list is painted with its records.
Pair startUp(const QString &program, const QString &baseline, const QString &platform, const QString &display,
             const QString &book, int runs);

// 図鑑を開く on the Step 3 screen of a new window until the open dialog
// shows the book's folder listed, against a bare non-native QFileDialog
// made ahead, until it shows the same folder listed.
Pair openDialog(const BenchBook &book, int runs);

// With かな・全角半角・大小文字を区別しない ticked and a record's name typed
// in hiragana, the click on 文字検索 until the found records are painted,
// against the same search over lines folded once, the names listed.
Pair looseSearch(const BenchBook &book, int runs);
// After three picks, a click on the first pick's take-back button until the
// list is painted, against matching the two picks that stay, names listed.
Pair takeBack(const BenchBook &book, int runs);
// The first click on a value box's arrow in a new window until its list is
// painted with the counts, against a bare box counting the same and opening.
Pair firstValueList(const BenchBook &book, int runs);

// A book of 988 records for registering into: the benchmark's first ones,
// with their pictures beside it (with standIns, small files of their names),
// and a phone photo of 12 megapixels stored sideways outside its folder.
struct RegisterBook {
    QString folder;
    QString bookPath;
    QByteArray bytes;   // the book file as it is before each registration
    QString photo;
};
RegisterBook makeRegisterBook(const BenchBook &book, const QString &folder, bool standIns);
// On Step 2 of a new window on the book, the photo taken from the list and
// a name typed, the press on 新規登録 until 登録完了 is painted; against the
// photo copied beside the book and synced with its folder, the same line
// appended and synced, and the same caption and line painted in a bare
// window like the program's.
Pair registerPhoto(const RegisterBook &book, int runs);

} // namespace bench
