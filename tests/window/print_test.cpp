// The print view as the user meets it: opening it for the shown record, its
// layout, zooming, cancelling, and printing (to a PDF file where the system
// has no printer) with the button labels left out of the printed capture.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/pdf_facts.h"
#include "support/window_driver.h"

#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

using namespace testsupport;

namespace {

// 536 × 266 pixels: with its frame 8100 × 4050 twips, twice as wide as high.
const QSize kWidePicture(536, 266);

const QStringList kRecords{
    recordLine(1, "よく見る", "suzume.jpg", "スズメ", {"林の中", "小さい", "", "", "", "", "", "", "", "留鳥"}),
    recordLine(2, "", "nanashi.jpg", "", {}),
};

// The pixels of image (of any density) that show a rectangle given in twips.
QRect pixelsOf(const QImage &image, const QRect &twipsRect)
{
    const double perTwip = image.devicePixelRatio() / twips::kPerPixel;
    return QRect(qRound(twipsRect.left() * perTwip), qRound(twipsRect.top() * perTwip),
                 qRound(twipsRect.width() * perTwip), qRound(twipsRect.height() * perTwip));
}

// Whether every pixel of the rectangle (in twips) of image has the colour.
bool allOf(const QImage &image, const QRect &twipsRect, QColor colour)
{
    const QRect pixels = pixelsOf(image, twipsRect);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// How far apart, on average from 0 to 255, the grey of each pixel in the
// rectangle (in twips) is from the one two pixels to its right: close to 255
// for sharp stripes two pixels wide, far less for blurred ones.
double stripeContrast(const QImage &image, const QRect &twipsRect)
{
    const QRect pixels = pixelsOf(image, twipsRect);
    double sum = 0;
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x + 2 <= pixels.right(); ++x, ++count)
            sum += qAbs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 2, y)));
    return count ? sum / count : 0;
}

// Black and white stripes two pixels wide, running down.
void writeStripes(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QVERIFY(image.save(path, "BMP"));
}

// Presses "印刷" in the print view and cancels the PDF's save dialog: the
// capture that would have been printed.
QImage captureOnPrint(QWidget *frmGR, DialogAnswerer &dialogs)
{
    auto *picture1 = control<PictureBox>(frmGR, "Picture1");
    QImage captured;
    QObject::connect(picture1, &PictureBox::pictureChanged, [&] { captured = picture1->picture(); });
    dialogs.cancel();
    click(frmGR, "Label3");
    return captured;
}

// Where the four button labels stand in the print view.
const QRect kButtonLabels(8640, 120, 1335, 3 * 840 + 615);

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensWithTheShownRecord_data();
    void opensWithTheShownRecord();
    void bothButtonsOpenItWithThePanelOpen();
    void zoomMovesTheTextWithThePicture();
    void cancelClosesWithoutPrinting();
    void printsOnePage_data();
    void printsOnePage();
    void captureLeavesOutTheButtonLabels();
    void printsThePictureFromItsFile();
    void asksBeforeReplacingAPdf_data();
    void asksBeforeReplacingAPdf();
    void reportsAPdfThatCannotBeWritten();

private:
    // Opens the book on the look-up screen, lists every record and clicks
    // the record in row.
    void showRecord(Form2 &w, DialogAnswerer &dialogs, int row);
    // Opens the help panel on its page "画像拡大表示と印刷".
    void openPrintPage(Form2 &w);
    // The print view frmGR, while it is open.
    QWidget *view(Form2 &w);

    std::optional<QTemporaryDir> dir;   // a fresh one for every test
    QString book;
};

void PrintTest::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    book = dir->filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(classLines({"住んでいるところ,林の中,海辺,", "大きさ,小さい,"}) + kRecords));
    writePicture(dir->filePath("suzume.jpg"), kWidePicture);
    writePicture(dir->filePath("nanashi.jpg"), QSize(100, 300));
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: these tests print to a PDF file only where there is none");
}

void PrintTest::showRecord(Form2 &w, DialogAnswerer &dialogs, int row)
{
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    clickListEntry(&w, "List1", row);
}

void PrintTest::openPrintPage(Form2 &w)
{
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 1);
}

QWidget *PrintTest::view(Form2 &w)
{
    return w.frmGR.data();
}

void PrintTest::opensWithTheShownRecord_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QString>("caption");
    QTest::newRow("wide picture, values")
        << 0 << QRect(120, 120, 6100, 3050)
        << QStringLiteral("スズメ : よく見る\r\n林の中\r\n小さい\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n留鳥");
    // 100 × 300 pixels: 1560 × 4560 twips, shown in the record view's proportions.
    QTest::newRow("no name, comment or values")
        << 1 << QRect(120, 120, 1560, 4560) << QStringLiteral(" : \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

void PrintTest::opensWithTheShownRecord()
{
    QFETCH(int, row);
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, row);
    // The note is typed on the help panel's print page; the panel is closed
    // again, or the action button would leave printing to that page.
    openPrintPage(w);
    typeText(&w, "Text5", QStringLiteral("庭の木で見た"));
    click(&w, "Command7");
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);

    QWidget *frmGR = view(w);
    QVERIFY(frmGR);
    QVERIFY(frmGR->isVisible());
    QVERIFY(frmGR->isWindow());
    QCOMPARE(frmGR->objectName(), QStringLiteral("frmGR"));
    QCOMPARE(frmGR->size(), QSize(675, 687));   // 10125 × 10305 twips
    // Not modal: the main window stays usable.
    QCOMPARE(frmGR->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());

    auto *image1 = control<ImageBox>(frmGR, "Image1");
    QTEST(twips::rect(image1), "picture");
    QCOMPARE(image1->picture(), w.Picture1->picture());
    auto *label1 = control<QLabel>(frmGR, "Label1");
    QTEST(label1->text(), "caption");
    QCOMPARE(label1->text().count(QStringLiteral("\r\n")), 10);
    const int below = twips::top(image1) + twips::height(image1);
    QCOMPARE(twips::top(label1), below + 200);
    QCOMPARE(twips::left(label1), 120);
    auto *text1 = control<QPlainTextEdit>(frmGR, "Text1");
    QCOMPARE(twips::top(text1), below + 150 + twips::height(label1));
    QCOMPARE(text1->toPlainText(), QStringLiteral("庭の木で見た"));
    // With the help panel closed Text1 keeps its width.
    QCOMPARE(twips::width(text1), 8400);

    const char *captions[] = {"キャンセル", "印刷", "画像拡大", "画像縮小"};
    for (int i = 0; i < 4; ++i) {
        auto *label = control<QLabel>(frmGR, QStringLiteral("Label%1").arg(i + 2));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString::fromUtf8(captions[i]));
        QCOMPARE(twips::rect(label), QRect(8640, 120 + i * 840, 1335, 615));
    }
    QVERIFY(!control<QWidget>(frmGR, "Picture1")->isVisible());
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
}

void PrintTest::bothButtonsOpenItWithThePanelOpen()
{
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    openPrintPage(w);
    // 表示画像印刷 is never a button that does nothing: with the panel open
    // it opens the print view as the panel's own button does.
    click(&w, "Command3");
    QWidget *frmGR = view(w);
    QVERIFY(frmGR && frmGR->isVisible());
    QVERIFY(control<QWidget>(&w, "Frame2")->isVisible());
    click(&w, "Command8");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(view(w), frmGR);
    QCOMPARE(twips::width(control<QWidget>(frmGR, "Text1")), 6100);

    // Opening it again fills the same window afresh: the zoom is gone.
    click(frmGR, "Label4");
    click(&w, "Command8");
    QCOMPARE(view(w), frmGR);
    QCOMPARE(twips::width(control<QWidget>(frmGR, "Image1")), 6100);
}

void PrintTest::zoomMovesTheTextWithThePicture()
{
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QWidget *frmGR = view(w);
    auto *image1 = control<QWidget>(frmGR, "Image1");
    auto *label1 = control<QWidget>(frmGR, "Label1");
    auto *text1 = control<QWidget>(frmGR, "Text1");
    const auto laidOut = [&] {
        const int below = twips::top(image1) + twips::height(image1);
        return twips::top(label1) == below + 200 && twips::top(text1) == below + 150 + twips::height(label1);
    };

    click(frmGR, "Label4");
    click(frmGR, "Label4");
    QCOMPARE(twips::rect(image1), QRect(120, 120, 8784, 4392));   // 1.44 times 6100 × 3050
    QVERIFY(laidOut());
    click(frmGR, "Label5");
    QCOMPARE(twips::rect(image1), QRect(120, 120, 7320, 3660));
    QVERIFY(laidOut());
    click(frmGR, "Label5");
    QCOMPARE(twips::rect(image1), QRect(120, 120, 6100, 3050));
    QCOMPARE(twips::top(label1), 120 + 3050 + 200);
    // The window does not grow with the picture.
    QCOMPARE(frmGR->size(), QSize(675, 687));
}

void PrintTest::cancelClosesWithoutPrinting()
{
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    click(view(w), "Label2");
    QTRY_VERIFY(!w.frmGR);
    VERIFY_DIALOGS(dialogs);   // no dialog to print to a file
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
}

void PrintTest::printsOnePage_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<int>("ppi");
    // The capture's box is 679 × 691 pixels with its frame, 10185 × 10365
    // twips. Portrait: that leaves less than 1800 of the 11906 across for the
    // margins, so it is printed reduced to 10106 across. Landscape: it fits.
    QTest::newRow("縦") << false << QSizeF(595, 842) << qRound(2194 * 1440.0 / 10106);
    QTest::newRow("横") << true << QSizeF(842, 595) << qRound(2194 * 1440.0 / 10185);
}

void PrintTest::printsOnePage()
{
    QFETCH(bool, landscape);
    const QString pdf = dir->filePath("スズメ.pdf");
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    openPrintPage(w);
    // On its round indicator: the button takes clicks on its indicator and caption only.
    const char *option = landscape ? "Option11" : "Option10";
    click(&w, option);
    QVERIFY(control<QRadioButton>(&w, option)->isChecked());
    click(&w, "Command8");
    dialogs.choose(pdf);
    click(view(w), "Label3");
    VERIFY_DIALOGS(dialogs);

    const SeenDialog &asked = dialogs.seen.at(1);
    QVERIFY(asked.save);
    QCOMPARE(asked.filters, QStringList{"PDF ファイル(*.pdf) (*.pdf)"});
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
    QTRY_VERIFY(!w.frmGR);
    const QByteArray bytes = readFile(pdf);
    QCOMPARE(testsupport::pdfPageCount(bytes), 1);
    QTEST(testsupport::pdfSheet(bytes), "sheet");
    // The captured print view at over 300 pixels an inch, printed at its
    // box's size where the page leaves room, reduced where it does not.
    const QList<PdfImage> images = pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].pixels, QSize(2194, 2233));
    QTEST(images[0].ppiAcross, "ppi");
    QTEST(images[0].ppiDown, "ppi");
}

void PrintTest::captureLeavesOutTheButtonLabels()
{
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    QWidget *frmGR = view(w);
    QVERIFY(QTest::qWaitForWindowExposed(frmGR));
    // Before printing the labels are there to see.
    QVERIFY(!allOf(frmGR->grab().toImage(), kButtonLabels, Qt::white));

    const QImage captured = captureOnPrint(frmGR, dialogs);
    VERIFY_DIALOGS(dialogs);

    // The whole view, at 312 pixels an inch where the screen has 96.
    QCOMPARE(captured.deviceIndependentSize().toSize(), QSize(675, 687));
    QCOMPARE(captured.size(), QSize(2194, 2233));
    QVERIFY(allOf(captured, kButtonLabels, Qt::white));
    // The capture does show the view: the picture and the values.
    QVERIFY(!allOf(captured, QRect(120, 120, 6100, 3050), Qt::white));
    const QPoint value = pixelsOf(captured, QRect(200, 3370 + 30, 1, 1)).topLeft();
    QCOMPARE(captured.pixelColor(value), QColor(128, 255, 255));
    // A cancelled dialog prints nothing; the view closes all the same.
    QCOMPARE(QDir(dir->path()).entryList({"*.pdf"}), QStringList());
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
    QTRY_VERIFY(!w.frmGR);
}

void PrintTest::printsThePictureFromItsFile()
{
    // 1270 × 635 pixels: the record view holds it decoded at 1000 × 500, and
    // the print view shows it 407 pixels wide, which makes 1323 on paper.
    writeStripes(dir->filePath("suzume.jpg"), QSize(1270, 635));
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    QWidget *frmGR = view(w);
    const QRect picture(120 + 300, 120 + 300, 5400, 2400);

    const QImage captured = captureOnPrint(frmGR, dialogs);
    VERIFY_DIALOGS(dialogs);
    // Read again from the file for paper, they stay apart (about 190);
    // enlarged from the record view's copy, they would blur (about 120).
    const double contrast = stripeContrast(captured, picture);
    QVERIFY2(contrast > 160, qPrintable(QString::number(contrast)));
}

void PrintTest::asksBeforeReplacingAPdf_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void PrintTest::asksBeforeReplacingAPdf()
{
    QFETCH(QMessageBox::StandardButton, answer);
    const QString pdf = dir->filePath("old.pdf");
    writeFile(pdf, "old");
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    dialogs.choose(pdf);
    dialogs.press(answer);
    click(view(w), "Label3");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &question = dialogs.seen.at(2);
    QCOMPARE(question.text, QStringLiteral("「old.pdf」はすでにあります。\n上書きしますか？"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QFETCH(bool, replaced);
    QCOMPARE(readFile(pdf).startsWith("%PDF"), replaced);
    QCOMPARE(readFile(pdf) == "old", !replaced);
}

void PrintTest::reportsAPdfThatCannotBeWritten()
{
    const QString locked = dir->filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString pdf = locked + "/page.pdf";
    DialogAnswerer dialogs;
    Form2 w;
    showRecord(w, dialogs, 0);
    click(&w, "Command3");
    dialogs.choose(pdf);
    dialogs.press(QMessageBox::Ok);
    click(view(w), "Label3");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &report = dialogs.seen.at(2);
    QCOMPARE(report.icon, QMessageBox::Critical);
    QVERIFY(report.text.contains(pdf));
    QVERIFY(!QFile::exists(pdf));
    // The view stays, its buttons back, to print again elsewhere.
    QVERIFY(w.frmGR);
    QVERIFY(control<QLabel>(view(w), "Label3")->isVisible());
    QCOMPARE(w.Label27->text(), QStringLiteral("NO"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
