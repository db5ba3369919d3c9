// `make bench`: measures the program against the bare Qt work each figure
// is held against, prints one table, writes it to bench/results.md and
// exits with 1 when a target is missed. The fixtures are made first, in a
// temporary folder, and are not timed.

#include "app/program_look.h"
#include "bench/bench_book.h"
#include "bench/figures.h"
#include "bench/virtual_display.h"
#include "platform/disk_file.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

struct Row {
    QString figure;
    QString limitName;
    double ours;
    double limit;      // below 0: held against the target itself
    QString unit;
    double target;     // the largest ratio, or the largest value itself
    bool passes() const { return limit < 0 ? ours < target : ours <= target * limit; }
};

QString number(double value) { return QString::number(value, 'f', 1); }

QString table(const QList<Row> &rows)
{
    QString text = QStringLiteral("| figure | ours | limit | ratio | target | result |\n|---|---:|---:|---:|---:|---|\n");
    for (const Row &row : rows) {
        const bool ratio = row.limit >= 0;
        text += QStringLiteral("| %1 | %2 %3 | %4 | %5 | %6 | %7 |\n")
                    .arg(row.figure, number(row.ours), row.unit,
                         ratio ? QStringLiteral("%1 %2 (%3)").arg(number(row.limit), row.unit, row.limitName)
                               : QStringLiteral("—"),
                         ratio ? QStringLiteral("%1×").arg(row.ours / row.limit, 0, 'f', 2) : QStringLiteral("—"),
                         ratio ? QStringLiteral("≤ %1×").arg(row.target) : QStringLiteral("< %1 %2").arg(row.target).arg(row.unit),
                         row.passes() ? QStringLiteral("pass") : QStringLiteral("FAIL"));
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();

    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    QElapsedTimer clock;
    clock.start();
    std::printf("Making the book of %d records and its pictures…\n", bench::kRecords);
    std::fflush(stdout);
    const bench::BenchBook book = bench::makeBenchBook(dir.path());
    std::printf("  made in %.1f s\n", clock.elapsed() / 1000.0);
    std::fflush(stdout);
    // First, before any baseline has decoded a photo whole in this process.
    const double peakMiB = bench::ownWorkPeakMiB(book);

    QList<Row> rows;
    const auto add = [&](const QString &figure, const QString &limitName, bench::Pair pair, double target) {
        rows << Row{figure, limitName, pair.ours, pair.limit, QStringLiteral("ms"), target};
        std::printf("  %s: %.1f ms against %.1f ms\n", qPrintable(figure), pair.ours, pair.limit);
        std::fflush(stdout);
    };
    add(QStringLiteral("open the book"), QStringLiteral("read, decode, split, fill one list"),
        bench::openBook(book, 7), 1.25);
    add(QStringLiteral("全ての画像の表示, then ten picks"), QStringLiteral("same matching, fill one list"),
        bench::listAllThenPick(book, 7), 1.25);
    add(QStringLiteral("counts of one value box's values as its list opens"),
        QStringLiteral("same matching of its values over the listed records"), bench::countValues(book, 15), 1.5);
    add(QStringLiteral("click a 24-megapixel JPEG until Image1 shows it"), QStringLiteral("full decode"),
        bench::showPhoto(book, book.largePhotoRecord, {6000, 4000}, 7), 0.25);
    add(QStringLiteral("phone photo: click a 12-megapixel JPEG stored sideways until Image1 shows it upright"),
        QStringLiteral("full decode"), bench::showPhoto(book, book.phonePhotoRecord, {3000, 4000}, 7), 0.30);
    add(QStringLiteral("HTML export of 991 records"), QStringLiteral("read 991 image headers"),
        bench::exportHtml(book, 5), 1.10);
    rows << Row{QStringLiteral("peak resident memory after the export"), QString(), peakMiB, -1,
                QStringLiteral("MiB"), 128};
    add(QStringLiteral("booklet PDF of 991 records"), QStringLiteral("each picture decoded at its printed size and drawn with its text lines"),
        bench::bookletPdf(book, 3), 1.5);
    const QString program = QStringLiteral(TAVINEX3_PROGRAM);
    const QString baseline = QStringLiteral(STARTUP_BASELINE_PROGRAM);
    const QString bareWindow = QStringLiteral("bare QApplication + QMainWindow with a line of Japanese in the program's font");
    add(QStringLiteral("start-up to the start screen (offscreen)"), bareWindow,
        bench::startUp(program, baseline, QStringLiteral("offscreen"), {}, 21), 1.30);
    const bench::VirtualDisplay display;
    add(QStringLiteral("start-up to the start screen (xcb on Xvfb)"), bareWindow,
        bench::startUp(program, baseline, QStringLiteral("xcb"), display.name(), 21), 1.30);

    const QString result = table(rows);
    std::printf("\n%s", qPrintable(result));
    const QString report = QStringLiteral("# Benchmark results\n\nMeasured by `make bench` on %1 with %2 cores, Qt %3. "
                                          "Each time is the median of several runs; the ratio is ours divided by "
                                          "the limit, both measured in the same run.\n\n%4")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")))
                               .arg(QThread::idealThreadCount())
                               .arg(QString::fromLatin1(qVersion()), result);
    if (const QString reason = diskfile::saveAtomically(QStringLiteral(BENCH_RESULTS_FILE), report.toUtf8());
        !reason.isEmpty())
        std::fprintf(stderr, "cannot write %s: %s\n", BENCH_RESULTS_FILE, qPrintable(reason));
    for (const Row &row : rows)
        if (!row.passes())
            return 1;
    return 0;
}
