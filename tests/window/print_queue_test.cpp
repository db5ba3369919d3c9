// Printing on a real print queue: a CUPS server of the test's own whose one
// queue is the default printer. The print view prints there without a
// dialog, on one page as the record page asks, sharp enough for paper; a
// queue that is stopped or refuses jobs is told by the printer's name, and
// nothing on the screen is lost.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/pdf_facts.h"
#include "support/print_server.h"
#include "support/window_driver.h"

#include "platform/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace testsupport;

namespace {

const QString kName = QStringLiteral("スズメ");
const QString kQueue = QString::fromLatin1(PrintServer::kQueue);

// How far apart two pictures of one size are: the mean difference of their
// channels, from 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// How many pixels of the rectangle are nearly black: the strokes of text.
int darkPixels(const QImage &image, const QRect &rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 64;
    return dark;
}

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void printsOnTheDefaultPrinter_data();
    void printsOnTheDefaultPrinter();
    void aStoppedQueueKeepsTheJob();
    void aQueueRefusingJobsIsToldAndTheViewStays();

private:
    // Opens the book on the look-up screen and shows its first record.
    void showRecord(Form2 &w, DialogAnswerer &dialogs);
    // Opens the print view: from the record view with the help panel
    // closed, or from the panel's enlarged picture page with the
    // orientation chosen there.
    QWidget *openView(Form2 &w, bool fromPanel, bool landscape);

    std::optional<PrintServer> server;
    std::optional<QTemporaryDir> dir;
    QString book;
};

void PrintQueueTest::initTestCase()
{
    server.emplace();
    QVERIFY2(server->failure().isEmpty(), qPrintable(server->failure()));
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
}

void PrintQueueTest::init()
{
    QFile::remove(server->jobFile());
    for (const char *tool : {"cupsenable", "cupsaccept"})
        QVERIFY2(server->command(tool).isEmpty(), qPrintable(server->command(tool)));
    dir.emplace();
    book = dir->filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(classLines({"住んでいるところ,林の中,海辺,", "大きさ,小さい,"})
                              + QStringList{recordLine(1, "よく見る", "suzume.jpg", kName, {"林の中", "小さい"})}));
    writePicture(dir->filePath("suzume.jpg"), QSize(536, 266));
}

void PrintQueueTest::showRecord(Form2 &w, DialogAnswerer &dialogs)
{
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    clickListEntry(&w, "List1", 0);
}

QWidget *PrintQueueTest::openView(Form2 &w, bool fromPanel, bool landscape)
{
    if (!fromPanel) {
        click(&w, "Command3");
        return w.frmGR.data();
    }
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 1);
    click(&w, landscape ? "Option11" : "Option10");
    click(&w, "Command8");
    return w.frmGR.data();
}

void PrintQueueTest::printsOnTheDefaultPrinter_data()
{
    QTest::addColumn<bool>("fromPanel");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<int>("ppi");
    // The capture is 2194 × 2233 pixels for a box of 10185 × 10365 twips:
    // reduced to 10106 across on an upright A4 sheet, at its size on one
    // lying across.
    QTest::newRow("表示画像印刷") << false << false << QSizeF(595, 842) << qRound(2194 * 1440.0 / 10106);
    QTest::newRow("拡大画像の印刷 縦") << true << false << QSizeF(595, 842) << qRound(2194 * 1440.0 / 10106);
    QTest::newRow("拡大画像の印刷 横") << true << true << QSizeF(842, 595) << qRound(2194 * 1440.0 / 10185);
}

void PrintQueueTest::printsOnTheDefaultPrinter()
{
    QFETCH(bool, fromPanel);
    QFETCH(bool, landscape);
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs);
    QWidget *view = openView(w, fromPanel, landscape);
    QVERIFY(view);
    // Where the view shows the record's text, in pixels of the capture.
    auto *label1 = control<QLabel>(view, "Label1");
    QCOMPARE(label1->text().section("\r\n", 0, 1), kName + " : よく見る\r\n林の中");
    const QRect text(label1->geometry().topLeft() * 3.25,
                     QSize(label1->width(), 2 * label1->fontMetrics().height()) * 3.25);
    auto *picture1 = control<PictureBox>(view, "Picture1");
    QImage captured;
    connect(picture1, &PictureBox::pictureChanged, [&] { captured = picture1->picture(); });
    click(view, "Label3");
    VERIFY_DIALOGS(dialogs);   // the book's dialog only: no save dialog, no message
    QCOMPARE(dialogs.seen.size(), 1);
    QTRY_VERIFY(!w.frmGR);

    const QByteArray job = server->waitForJob();
    QVERIFY2(!job.isEmpty(), qPrintable(server->log()));
    QCOMPARE(pdfPageCount(job), 1);
    QTEST(pdfSheet(job), "sheet");
    const QList<PdfImage> images = pdfImages(server->jobFile());
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].pixels, captured.size());
    QTEST(images[0].ppiAcross, "ppi");
    QTEST(images[0].ppiDown, "ppi");
    QVERIFY(images[0].ppiAcross >= 300);

    // On paper is the print view as it was captured: the picture and,
    // under it, the record's name and comment and its values.
    const QImage printed = pdfImage(server->jobFile(), dir->path());
    QCOMPARE(printed.size(), captured.size());
    const double difference = meanDifference(printed, captured);
    QVERIFY2(difference < 1, qPrintable(QString::number(difference)));
    QVERIFY(darkPixels(printed, text) > 200);
}

void PrintQueueTest::aStoppedQueueKeepsTheJob()
{
    QVERIFY(server->command("cupsdisable").isEmpty());
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs);
    QWidget *view = openView(w, false, false);
    dialogs.press(QMessageBox::Ok);
    click(view, "Label3");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &told = dialogs.seen.at(1);
    QCOMPARE(told.text, QStringLiteral("プリンタ「%1」は止まっています。\n"
                                       "印刷は、プリンタが再開されると始まります。").arg(kQueue));
    QCOMPARE(told.icon, QMessageBox::Information);
    QTRY_VERIFY(!w.frmGR);
    // The job waits in the queue and comes out when the printer goes on.
    QVERIFY(server->waitForJob(1000).isEmpty());
    QVERIFY(server->command("cupsenable").isEmpty());
    const QByteArray job = server->waitForJob();
    QVERIFY2(!job.isEmpty(), qPrintable(server->log()));
    QCOMPARE(pdfPageCount(job), 1);
}

void PrintQueueTest::aQueueRefusingJobsIsToldAndTheViewStays()
{
    QVERIFY(server->command("cupsreject").isEmpty());
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs);
    QWidget *view = openView(w, false, false);
    // A note typed into the print view itself, which nothing else holds.
    typeText(view, "Text1", QStringLiteral("巣箱に来た"));
    click(view, "Label4");   // 画像拡大
    const QRect zoomed = control<QWidget>(view, "Image1")->geometry();

    dialogs.press(QMessageBox::Ok);
    click(view, "Label3");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &told = dialogs.seen.at(1);
    QVERIFY2(told.text.startsWith(QStringLiteral("プリンタ「%1」に印刷できませんでした。\n").arg(kQueue)),
             qPrintable(told.text));
    QCOMPARE(told.icon, QMessageBox::Critical);
    QVERIFY(server->waitForJob(1000).isEmpty());

    // The view stays as it was, its buttons back, to print again or cancel;
    // the record view behind it is untouched.
    QCOMPARE(w.frmGR.data(), view);
    QVERIFY(view->isVisible());
    QCOMPARE(control<QPlainTextEdit>(view, "Text1")->toPlainText(), QStringLiteral("巣箱に来た"));
    QCOMPARE(control<QWidget>(view, "Image1")->geometry(), zoomed);
    for (const char *label : {"Label2", "Label3", "Label4", "Label5"})
        QVERIFY(control<QLabel>(view, label)->isVisible());
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
    QCOMPARE(control<QLineEdit>(&w, "Text8")->text(), kName);
    QVERIFY(!w.Picture1->picture().isNull());

    // Once the queue takes jobs again, the same view prints.
    QVERIFY(server->command("cupsaccept").isEmpty());
    click(view, "Label3");
    VERIFY_DIALOGS(dialogs);
    QTRY_VERIFY(!w.frmGR);
    QVERIFY2(!server->waitForJob().isEmpty(), qPrintable(server->log()));
}

// Skipped (77) when the print server's tools are not installed; `make test`
// installs them.
int main(int argc, char **argv)
{
    const QString missing = PrintServer::missingTool();
    if (!missing.isEmpty()) {
        std::printf("SKIPPED: %s is not installed (make test installs cups-daemon and cups-client)\n",
                    qPrintable(missing));
        return 77;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    PrintQueueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_queue_test.moc"
