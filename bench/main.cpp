// `make bench`: measures the program against the bare Qt work each figure
// is held against, prints one table, writes it to bench/results.md and
// exits with 1 when a target is missed. The fixtures are made first, in a
// temporary folder, and are not timed. Given names of figures
// (`tavinex_bench open-book picks`), it measures only those and writes
// nothing down.

#include "app/program_look.h"
#include "bench/bench_book.h"
#include "bench/figures.h"
#include "bench/slow_disk.h"
#include "bench/virtual_display.h"
#include "platform/disk_file.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

// The rule of the targets: a wait under one frame needs no speed work and
// meets its target whatever its ratio; a longer one meets it within a
// quarter more than its limit. The work on the whole book (the booklet,
// the cold gallery) is held to its own ratio, and memory and the event
// loop's stops to a largest value.
constexpr double kFrameMs = 16;
constexpr double kRatioTarget = 1.25;

// One line of the results table and one bullet of the coverage list below it. Rows are only ever
// built with brace lists, so every field is filled at each use.
struct Row {
    QString figure;
    QString limitName;
    double ours;
    double limit;      // below 0: held against the target itself
    QString unit;
    double target;     // the largest ratio, or the largest value itself
    bool wholeBook;    // a target of its own, whether under a frame or not
    QString covers;    // what our side includes, and what it leaves out
    QString skipped;   // why it was not measured on this machine, if it was not
    // The checks go in order: a skipped row first, then a row held to a value of its own, then the
    // ratio rule. For example, ours 12 ms against a limit of 4 ms, not whole-book, passes because
    // 12 < 16, even at 3×. The booklet at 10 ms against 30 ms passes because 10 ≤ 0.55 × 30 =
    // 16.5.
    bool passes() const
    {
        // A skipped row counts as passing, so a figure this machine cannot measure never makes
        // main return 1.
        if (!skipped.isEmpty())
            return true;
        // The comparison is strict. Against 128 MiB, 127.9 passes but 128.0 fails. Against 50 ms,
        // a stop of exactly 50 ms fails.
        if (limit < 0)
            return ours < target;
        // wholeBook turns off the under-a-frame shortcut, so a whole-book figure meets its target
        // only by its ratio. Unlike the frame test, the ratio test accepts equality: ours 50 ms
        // against 40 ms passes at 1.25 × 40 = 50.
        return (!wholeBook && ours < kFrameMs) || ours <= target * limit;
    }
};

// The booklet decodes on every core; the limit is the same work on one.
constexpr double kBookletTarget = 0.55;
// The cold gallery must take no more than 0.65 of its limit, which decodes the thumbnails one
// after another on one core.
constexpr double kColdGalleryTarget = 0.65;

// The figures' names, in the table's order, for running some alone.
const QStringList kKeys = {
    QStringLiteral("startup-book"), QStringLiteral("open-dialog"),   QStringLiteral("open-book"),
    QStringLiteral("picks"),        QStringLiteral("take-back"),     QStringLiteral("first-list"),
    QStringLiteral("counts"),       QStringLiteral("loose-search"),  QStringLiteral("large-photo"),
    QStringLiteral("phone-photo"),  QStringLiteral("html"),          QStringLiteral("memory"),
    QStringLiteral("booklet"),      QStringLiteral("gallery"),       QStringLiteral("first-look-up"),
    QStringLiteral("first-help"),   QStringLiteral("startup"),       QStringLiteral("startup-xcb"),
    QStringLiteral("register"),     QStringLiteral("register-usb"),
};

// The number is written fixed-point with one decimal, so 3.14159 prints as "3.1" and 128 prints as
// "128.0".
QString number(double value) { return QString::number(value, 'f', 1); }

// One line a row: what the program's side of the figure includes and excludes.
QString coverage(const QList<Row> &rows)
{
    // This text follows the table in the written report, one bullet a row, in the rows' order.
    QString text = QStringLiteral("What each figure times on the program's side:\n\n");
    for (const Row &row : rows)
        text += QStringLiteral("- %1: %2\n").arg(row.figure, row.covers);
    return text;
}

// This builds a Markdown table whose number columns are right-aligned by the "---:" marks. The
// result column says pass, FAIL or skipped by the same passes() the exit code uses.
QString table(const QList<Row> &rows)
{
    QString text = QStringLiteral("| figure | ours | limit | ratio | target | result |\n|---|---:|---:|---:|---:|---|\n");
    for (const Row &row : rows) {
        // A skipped row shows its reason in the ours column and dashes elsewhere. The row is still
        // kept, so the report shows why it was not measured.
        if (!row.skipped.isEmpty()) {
            text += QStringLiteral("| %1 | skipped: %2 | — | — | — | skipped |\n").arg(row.figure, row.skipped);
            continue;
        }
        // The limit and ratio columns are filled only when the row has a limit. The ratio is ours
        // divided by the limit with two decimals, so 50 ms against 40 ms prints as "1.25×".
        const bool ratio = row.limit >= 0;
        // The target column takes one of three forms. A value of its own prints as "< 128 MiB". A
        // whole-book ratio prints as "≤ 0.55×". Any other ratio prints as "< 16 ms or ≤ 1.25×",
        // matching the three branches of passes().
        text += QStringLiteral("| %1 | %2 %3 | %4 | %5 | %6 | %7 |\n")
                    .arg(row.figure, number(row.ours), row.unit,
                         ratio ? QStringLiteral("%1 %2 (%3)").arg(number(row.limit), row.unit, row.limitName)
                               : QStringLiteral("—"),
                         ratio ? QStringLiteral("%1×").arg(row.ours / row.limit, 0, 'f', 2) : QStringLiteral("—"),
                         !ratio        ? QStringLiteral("< %1 %2").arg(row.target).arg(row.unit)
                         : row.wholeBook ? QStringLiteral("≤ %1×").arg(row.target)
                                         : QStringLiteral("< %1 ms or ≤ %2×").arg(kFrameMs).arg(row.target),
                         row.passes() ? QStringLiteral("pass") : QStringLiteral("FAIL"));
    }
    return text;
}

// The gallery's peak memory, in a process of its own: a fresh heap, as a
// person's program has when they open the gallery.
double galleryPeakMiB(const bench::BenchBook &book, const QString &cache)
{
    // This runs this same executable in the --gallery-peak mode that main handles first, so the
    // gallery's memory is read from a heap nothing else has used.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gallery-peak"), book.bookPath, cache});
    // The child gets three minutes. A timeout, a crash or a non-zero exit stops the whole run with
    // the child's error output.
    if (!child.waitForFinished(180'000) || child.exitCode() != 0)
        qFatal("the gallery's memory could not be measured: %s", child.readAllStandardError().constData());
    // The child prints one number with one decimal and a newline. Trimming removes the newline
    // before parsing, and text that does not parse gives 0.
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is fixed when QApplication is made, so the offscreen default must be set before
    // the next line. A platform chosen in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();
    if (argc == 4 && qstrcmp(argv[1], "--gallery-peak") == 0) {
        std::printf("%.1f\n", bench::galleryPeakMiB(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
        return 0;
    }

    // Named figures alone (`tavinex_bench open-book picks`), to look into
    // them; the table is then printed but not written down.
    const QStringList only = app.arguments().mid(1);
    // Unknown names stop the run before the fixtures are made. The message lists every valid name.
    for (const QString &key : only)
        if (!kKeys.contains(key))
            qFatal("no figure named %s; the names: %s", qPrintable(key), qPrintable(kKeys.join(u' ')));
    // An empty list selects every figure. Some names, such as gallery, add more than one row.
    const auto wanted = [&](const char *key) { return only.isEmpty() || only.contains(QLatin1String(key)); };

    // The fixtures live in this folder, which QTemporaryDir removes when main returns.
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    // The time to make the fixtures is only printed. It belongs to no figure.
    QElapsedTimer clock;
    clock.start();
    std::printf("Making the book of %d records and its pictures…\n", bench::kRecords);
    std::fflush(stdout);
    const bench::BenchBook book = bench::makeBenchBook(dir.path());
    std::printf("  made in %.1f s\n", clock.elapsed() / 1000.0);
    std::fflush(stdout);
    // First, before any baseline has decoded a photo whole in this process.
    const double peakMiB = wanted("memory") ? bench::ownWorkPeakMiB(book) : 0;

    // Rows are appended in the order they are measured, which is also the order of the table and
    // of kKeys.
    QList<Row> rows;
    // Every timed row goes through here and prints a progress line as it is measured. Rows held to
    // a value of their own are appended directly and print nothing.
    const auto record = [&](const Row &row) {
        rows << row;
        std::printf("  %s: %.1f ms against %.1f ms\n", qPrintable(row.figure), row.ours, row.limit);
        std::fflush(stdout);
    };
    // A wait of the person's route, held to the rule of the targets.
    const auto add = [&](const QString &figure, const QString &limitName, bench::Pair pair, const QString &covers) {
        // Every wait on the person's route uses the same 1.25 ratio and the under-a-frame rule.
        record({figure, limitName, pair.ours, pair.limit, QStringLiteral("ms"), kRatioTarget, false, covers});
    };
    // Work on the whole book, held to a ratio of its own.
    const auto addWholeBook = [&](const QString &figure, const QString &limitName, bench::Pair pair, double target,
                                  const QString &covers) {
        // These rows carry their own target and set wholeBook, so they never pass on being under a
        // frame.
        record({figure, limitName, pair.ours, pair.limit, QStringLiteral("ms"), target, true, covers});
    };
    // The program's and the bare start-up program's paths are compile-time macros. All three
    // start-up rows use them.
    const QString program = QStringLiteral(TAVINEX3_PROGRAM);
    const QString baseline = QStringLiteral(STARTUP_BASELINE_PROGRAM);
    // Start-ups run 15 or 21 times, more than the seven of most rows, and each row's figure is a
    // median over its runs.
    if (wanted("startup-book")) {
        add(QStringLiteral("start-up with the book as its argument until the Step 3 list shows 991 records"),
            QStringLiteral("bare QApplication + QMainWindow as large, painted first with bare controls like the start "
                           "screen's, then with bare controls like the Step 3 screen's and its menu bar, its list holding "
                           "the book's 991 record names and its value boxes the values, read, decoded and split, a plain "
                           "picture of the size shown, on the same core"),
            bench::startUp(program, baseline, QStringLiteral("offscreen"), {}, book.bookPath, 15),
            QStringLiteral("the process started with the book file as its one argument (a double-click in the file "
                           "manager) until its list on the Step 3 screen is painted with the book's records, the start "
                           "screen painted at once before it; the limit's timer stops when its list is painted with the "
                           "names."));
    }
    if (wanted("open-dialog")) {
        add(QStringLiteral("図鑑を開く until the open dialog lists the book's folder (992 files)"),
            QStringLiteral("a bare non-native QFileDialog, made ahead, set to the same folder and filter and shown, until its "
                           "file list shows the folder"),
            bench::openDialog(book, 7),
            QStringLiteral("on the Step 3 screen of a new window started in the book's folder (the books used last), the "
                           "click on 図鑑を開く until the dialog is painted with the folder's entries listed; the dialog is "
                           "then cancelled. Both timers stop when the list view's folder is the book's and holds its "
                           "entries, the paints after it done."));
    }
    if (wanted("open-book")) {
        add(QStringLiteral("open the book"),
            QStringLiteral("read, decode, split, fill a hidden list and ten value boxes in a bare window with the same "
                           "controls, after the same idle time, painting what changed"),
            bench::openBook(book, 7),
            QStringLiteral("the press on the open dialog's 開く until the Step 3 screen is painted with the book open (the "
                           "dialog leaving, the book read, its records and values filled in, the stamp of a shared book); "
                           "not the dialog's coming, nor its time on screen while a person goes to the folder and reads "
                           "its list."));
    }
    if (wanted("picks")) {
        add(QStringLiteral("全ての画像の表示, then ten picks: the longest of the eleven waits"),
            QStringLiteral("same matching, fill one list, write the count on a line and add a button for the pick, "
                           "after the same idle time; the longest of its eleven"),
            bench::listAllThenPick(book, 7),
            QStringLiteral("the click on 全ての画像の表示 and ten clicks into open value lists, each a wait of its own until "
                           "the narrowed list, the sieve line and the pick buttons are painted; not opening the lists. The "
                           "figure is the longest of the eleven waits, the one a person may feel."));
    }
    if (wanted("take-back")) {
        add(QStringLiteral("take back a pick (SievePick(0)) after three"),
            QStringLiteral("match the two picks that stay over every record, list the names kept and write the line"),
            bench::takeBack(book, 7),
            QStringLiteral("with every record listed and three values picked, the click on the first pick's button until "
                           "the list, the sieve line and the buttons are painted; the limit's timer stops when its list "
                           "and line are painted."));
    }
    if (wanted("first-list")) {
        add(QStringLiteral("first click on a value box's arrow until its list shows with counts"),
            QStringLiteral("a bare box of the same values: count each over the listed records, write the counts into its "
                           "entries, open its list"),
            bench::firstValueList(book, 7),
            QStringLiteral("in a new window with every record listed, the click on the arrow of a value box until its "
                           "list is painted open with each value's count; the limit's timer stops when its list is "
                           "painted open."));
    }
    // The counts row runs 15 times. Per its covers text, it times the counting alone, without
    // opening or painting the list.
    if (wanted("counts")) {
        add(QStringLiteral("counts of one value box's values as its list opens"),
            QStringLiteral("same matching of its values over the listed records"), bench::countValues(book, 15),
            QStringLiteral("counting how many listed records each value keeps and putting the counts into the list's "
                           "entries; not opening or painting the list."));
    }
    if (wanted("loose-search")) {
        add(QStringLiteral("loose search (かな・全角半角・大小文字を区別しない) over 991 records"),
            QStringLiteral("fold the typed word, look for it in the lines folded once before, list the names found"),
            bench::looseSearch(book, 7),
            QStringLiteral("in a new window on the opened book, the box ticked and a name typed in hiragana, the click on "
                           "文字検索 until the records found are painted in the list; the first search of the book folds "
                           "its lines and is one of the runs."));
    }
    // Both photo rows share this limit description. They differ only in the record and the upright
    // size, 6000×4000 against 3000×4000 for the sideways phone photo.
    const QString scaledDecode = QStringLiteral("decode, upright, scaled to the size Image1 shows");
    if (wanted("large-photo")) {
        add(QStringLiteral("click a 24-megapixel JPEG until Image1 shows it"), scaledDecode,
            bench::showPhoto(book, book.largePhotoRecord, {6000, 4000}, 7),
            QStringLiteral("the click on the record's name until Image1 is painted with the photo (the header read, the "
                           "decode at the size shown, the record's fields filled); nothing left out."));
    }
    if (wanted("phone-photo")) {
        add(QStringLiteral("phone photo: click a 12-megapixel JPEG stored sideways until Image1 shows it upright"),
            scaledDecode, bench::showPhoto(book, book.phonePhotoRecord, {3000, 4000}, 7),
            QStringLiteral("as the row before, with the photo turned upright."));
    }
    if (wanted("html")) {
        add(QStringLiteral("HTML export of 991 records"),
            QStringLiteral("the program's header reader (the first KiB of each file) on its two threads for 991 sizes, "
                           "and the same page put together from its cells, encoded to Shift_JIS and written"),
            bench::exportHtml(book, 5),
            QStringLiteral("the click on HTML書出し until the page is on disk (991 pictures measured, the page built and "
                           "written whole); not the file dialog's time on screen."));
    }
    // The peak was measured before any baseline ran. When memory is not wanted, it stays 0 and
    // this row is not added at all.
    if (wanted("memory")) {
        rows << Row{QStringLiteral("peak resident memory after the export"), QString(), peakMiB, -1,
                    QStringLiteral("MiB"), 128, true,
                    QStringLiteral("the process's peak from opening the book to the HTML page and the booklet written, the "
                                   "large and the phone photo shown on the way.")};
    }
    if (wanted("booklet")) {
        addWholeBook(QStringLiteral("booklet PDF of 991 records"),
                     QStringLiteral("each picture decoded at its printed size and drawn with its text lines, pinned to one core"),
                     bench::bookletPdf(book, 3), kBookletTarget,
                     QStringLiteral("the click on PDF書出し until the PDF is on disk (every picture decoded at its printed "
                                    "size, the pages drawn, the progress dialog); not the file dialog's time on screen."));
    }
    // Three cold runs give four rows. The cache is a folder of its own in the temporary directory,
    // separate from the one the memory child is given below.
    if (wanted("gallery")) {
        const bench::GalleryFigures gallery = bench::gallery(book, dir.filePath(QStringLiteral("gallery")), 3);
        addWholeBook(QStringLiteral("gallery, cold cache: the tab's click until all 991 thumbnails exist"),
                     QStringLiteral("each picture decoded at thumbnail size, one after another on one core"), gallery.cold,
                     kColdGalleryTarget,
                     QStringLiteral("the click on the 写真一覧 tab until every listed picture's thumbnail is made and "
                                    "written into an empty thumbnail cache, the gallery painted as they come; the limit "
                                    "writes no files."));
        add(QStringLiteral("gallery, cold cache: the tab's click until the first screen of thumbnails shows"),
            QStringLiteral("decoding just those at thumbnail size on one core"), gallery.firstScreen,
            QStringLiteral("the click on the tab until every thumbnail on the gallery's first screen is painted, "
                           "the cache empty."));
        add(QStringLiteral("gallery, warm cache: the tab's click until the first screen of thumbnails shows"),
            QStringLiteral("reading those thumbnails' PNG files"), gallery.warm,
            QStringLiteral("as the row before, in a new window, the cache full from the cold run: each thumbnail read and "
                           "checked against its picture's time and size; five windows after each cold run, the median "
                           "of all."));
        // The event loop's longest stop is held to 50 ms as a value of its own, with no limit.
        rows << Row{QStringLiteral("longest stop of the event loop while the cold gallery fills"), QString(),
                    gallery.longestBlockMs, -1, QStringLiteral("ms"), 50, true,
                    QStringLiteral("the longest the window's event loop did not run, from the tab's click until every "
                                   "thumbnail of the cold gallery exists (the largest of the runs).")};
        // The child gets its own cache folder, so the thumbnails that the gallery runs above wrote
        // into their folder are not used in its cold gallery.
        rows << Row{QStringLiteral("peak resident memory with the gallery shown on 991 records"), QString(),
                    galleryPeakMiB(book, dir.filePath(QStringLiteral("gallery-peak"))), -1, QStringLiteral("MiB"), 128,
                    true,
                    QStringLiteral("a process of its own opening the book, listing every record and showing the cold "
                                   "gallery until every thumbnail exists.")};
    }
    // This limit description is shared by both register rows. The slow-disk row adds only that its
    // work is on the same disk.
    const QString registering =
        QStringLiteral("lock the book for the write (a QLockFile beside it, as a book other windows share needs), "
                       "read the folder's names for one the photo's name clashes with in any case, copy the photo "
                       "beside the book and sync it and its folder, append the same line and sync it, paint the same "
                       "caption and line in a bare window with the same controls, after the same idle time");
    const QString registered =
        QStringLiteral("on Step 2 of a new window on the book, the photo dropped on the list, taken into the form, "
                       "shown and a name typed, the press on 新規登録 until 登録完了 is painted (the photo copied "
                       "beside the book and synced, the book file checked against what was read, the line appended "
                       "and synced, the record list filled again); not the taking or the typing.");
    if (wanted("register")) {
        add(QStringLiteral("register a 12-megapixel phone photo (a JPEG of about 4 MB stored sideways) into a book of "
                           "988 records"),
            registering,
            bench::registerPhoto(bench::makeRegisterBook(book, dir.filePath(QStringLiteral("register")), false), 7),
            registered);
    }
    if (wanted("register-usb")) {
        const QString figure = QStringLiteral("as the row before, the book on a disk as slow as a USB 2 stick (exFAT on "
                                              "a throttled loop device)");
        const QString stick = QStringLiteral("as the row before, the book and its folder on an exFAT file system "
                                             "(exfat-fuse) in a loop device that the kernel's block I/O throttle "
                                             "holds to 25 MiB/s reads and 8 MiB/s writes; the book's pictures there are small files of their names, "
                                             "which are all that registering reads.");
        // The slow disk is made inside the temporary folder. If it cannot be made, the row is
        // recorded as skipped with the reason instead of being measured.
        bench::SlowDisk disk(dir.path());
        std::optional<bench::RegisterBook> onStick;
        if (disk.isMade()) {
            onStick = bench::makeRegisterBook(book, QDir(disk.folder()).filePath(QStringLiteral("図鑑")), true);
            // The throttle is set only after the fixture is written, so making the book on the
            // stick is not slowed.
            disk.throttle();
        }
        // isMade is asked again here to choose between measuring and the skipped row.
        if (disk.isMade()) {
            add(figure, registering + QStringLiteral(", on the same disk"), bench::registerPhoto(*onStick, 7), stick);
        } else {
            // A skipped row carries ours 0 and target 0. passes() returns true on its skip reason
            // before either is read.
            rows << Row{figure, QString(), 0, -1, QStringLiteral("ms"), 0, false, stick, disk.whyNot()};
            std::printf("  %s: skipped, %s\n", qPrintable(figure), qPrintable(disk.whyNot()));
        }
    }
    // Both first-use rows share this limit description. The values passed to firstUse differ.
    const QString sameControls = QStringLiteral("bare controls of the same kinds, texts and places made in a bare window "
                                                "like the one before the click, left idle as long as that one, brought to the new size and "
                                                "painted");
    if (wanted("first-look-up")) {
        add(QStringLiteral("first 図鑑で調べる on the start screen until the Step 3 screen is painted"), sameControls,
            bench::firstUse(bench::FirstUse::LookUpScreen, 7),
            QStringLiteral("the click until the Step 3 screen is painted in a new window, the step screens' controls "
                           "made then (those of Steps 1 and 2 too, hidden); the limit makes only those shown."));
    }
    if (wanted("first-help")) {
        add(QStringLiteral("first ヘルプと拡張機能を開く until the help panel is painted"), sameControls,
            bench::firstUse(bench::FirstUse::HelpPanel, 7),
            QStringLiteral("on the Step 3 screen of a new window, the click until the widened window is painted with "
                           "the panel on its guide, the tab strip and the guide made then; not the other four pages, made "
                           "when a tab of theirs is first chosen."));
    }
    // Both start-screen start-ups share this limit description. The program, the baseline and the
    // run count of 21 are the same for each; only the platform and the display are passed
    // differently.
    const QString bareWindow = QStringLiteral("bare QApplication + QMainWindow as large, with bare controls like the "
                                              "start screen's: the same kinds, texts, fonts and places, the menu bar, "
                                              "plain pictures of the sizes shown");
    if (wanted("startup")) {
        add(QStringLiteral("start-up to the start screen (offscreen)"), bareWindow,
            bench::startUp(program, baseline, QStringLiteral("offscreen"), {}, {}, 21),
            QStringLiteral("the process started until its start screen is shown (the program says so and quits)."));
    }
    if (wanted("startup-xcb")) {
        // The display object lives only through this block, while the xcb start-ups use its name.
        const bench::VirtualDisplay display;
        add(QStringLiteral("start-up to the start screen (xcb on Xvfb)"), bareWindow,
            bench::startUp(program, baseline, QStringLiteral("xcb"), display.name(), {}, 21),
            QStringLiteral("as the row before, on an X server."));

    }
    // The table is printed whether or not it is written down.
    const QString result = table(rows);
    std::printf("\n%s", qPrintable(result));
    // The report holds the day, the core count Qt reports, the Qt version loaded at run time, then
    // the table and the coverage list.
    const QString report = QStringLiteral("# Benchmark results\n\nMeasured by `make bench` on %1 with %2 cores, Qt %3. "
                                          "Each time is the median of several runs; the ratio is ours divided by "
                                          "the limit, both measured in the same run. A wait under one frame (16 ms) "
                                          "meets its target whatever its ratio; a longer one meets it at no more than "
                                          "1.25× its limit; the booklet and the cold gallery keep ratios of their own, "
                                          "and memory and the event loop's stops a largest value.\n\n%4\n%5")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")))
                               .arg(QThread::idealThreadCount())
                               .arg(QString::fromLatin1(qVersion()), result, coverage(rows));
    // The report is written only when every figure ran. saveAtomically returns an empty string
    // when it succeeds, or else the reason it failed. A failed write is printed but does not
    // change the exit code.
    if (const QString reason =
            only.isEmpty() ? diskfile::saveAtomically(QStringLiteral(BENCH_RESULTS_FILE), report.toUtf8()) : QString();
        !reason.isEmpty())
        std::fprintf(stderr, "cannot write %s: %s\n", BENCH_RESULTS_FILE, qPrintable(reason));
    // One failing row, and no skipped one, makes the exit code 1, which is what marks a missed
    // target.
    for (const Row &row : rows)
        if (!row.passes())
            return 1;
    return 0;
}
