// The sizes of the print view and of the printed page, and the page itself
// written as a PDF file.

#include "support/pdf_facts.h"

#include "print/print_fit.h"
#include "print/print_page.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// If the file cannot be opened, this returns an empty array, so the later checks fail instead of
// reading nothing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns a white image of the given pixel size, which the tests pass to writePdf as the capture.
QImage capture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class PrintFitTest : public QObject {
    Q_OBJECT
private slots:
    void viewPicture_data();
    void viewPicture();
    void onPage_data();
    void onPage();
    void enlargingStopsShortOfTheBound();
    void writesOnePdfPage_data();
    void writesOnePdfPage();
    void reportsAPdfThatCannotBeWritten();
};

// "画像拡大" pressed far more often than anyone would: the size grows by the
// step and then stays, with every figure in the range of whole twips.
void PrintFitTest::enlargingStopsShortOfTheBound()
{
    // The first press multiplies the size by kZoomStep. After 500 presses, the longer side is at
    // most kLargestSide, but one more step would pass it. Another press then returns the size
    // unchanged, so enlarging stops short of the bound rather than clamping to it.
    QSizeF size(6100, 4575);
    QCOMPARE(printfit::enlarged(size), size * printfit::kZoomStep);
    for (int press = 0; press < 500; ++press)
        size = printfit::enlarged(size);
    QVERIFY(qMax(size.width(), size.height()) <= printfit::kLargestSide);
    QVERIFY(qMax(size.width(), size.height()) * printfit::kZoomStep > printfit::kLargestSide);
    QCOMPARE(printfit::enlarged(size), size);
}

// The longer side of the picture is capped at 6100, and the other side follows the shown view's
// proportions, rounded. For example, 8000x4000 shown at 3800x1900 gives 6100 and 1900/3800*6100 =
// 3050. Likewise, 2000x1000 shown square gives 2000x2000. An empty view keeps the picture's own
// size, and no picture gives 0x0.
void PrintFitTest::viewPicture_data()
{
    // Picture1's size, Image1's size as the record view shows it, and the
    // size the print view and the enlarged picture (Image2) give it.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide, over the limit") << QSize(8000, 4000) << QSize(3800, 1900) << QSize(6100, 3050);
    QTest::newRow("tall, over the limit") << QSize(4000, 8000) << QSize(1450, 2900) << QSize(3050, 6100);
    QTest::newRow("square, over the limit") << QSize(7000, 7000) << QSize(3800, 3800) << QSize(6100, 6100);
    QTest::newRow("square at the limit") << QSize(6100, 6100) << QSize(3800, 3800) << QSize(6100, 6100);
    QTest::newRow("longer side exactly the limit") << QSize(6100, 3050) << QSize(3800, 1900) << QSize(6100, 3050);
    QTest::newRow("wide, at its own size") << QSize(3060, 1560) << QSize(3800, 1937) << QSize(3060, 1560);
    QTest::newRow("tall, at its own size") << QSize(3000, 4000) << QSize(2175, 2900) << QSize(3000, 4000);
    QTest::newRow("wide, small: shown proportions") << QSize(3000, 2000) << QSize(3800, 2533) << QSize(3000, 2000);
    QTest::newRow("tall, small: shown proportions") << QSize(1500, 3000) << QSize(1450, 2900) << QSize(1500, 3000);
    QTest::newRow("view shows another shape") << QSize(2000, 1000) << QSize(3800, 3800) << QSize(2000, 2000);
    QTest::newRow("no picture") << QSize(0, 0) << QSize(3800, 2900) << QSize(0, 0);
    QTest::newRow("no picture, nothing shown") << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("view of no size") << QSize(900, 600) << QSize(0, 0) << QSize(900, 600);
    QTest::newRow("tall, nothing shown yet") << QSize(3000, 4000) << QSize(0, 0) << QSize(3000, 4000);
}

void PrintFitTest::viewPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QTEST(printfit::viewPicture(picture.width(), picture.height(), shown.width(), shown.height()), "expected");
}

// The room is the page less 1800 across and 1100 down. A capture that does not fit is scaled to
// the room and keeps its shape: 9000x18000 on 11900x16840 gets a height of 15740 and a width of
// 9000*15740/18000 = 7870. Halves round to even: 500.5 gives 500 and 501.5 gives 502. A page
// smaller than its margins gives 0x0.
void PrintFitTest::onPage_data()
{
    QTest::addColumn<QSize>("capture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("too wide: reduced") << QSize(12000, 9000) << QSize(12000, 17000) << QSize(10200, 7650);
    QTest::newRow("too high: reduced") << QSize(9000, 18000) << QSize(11900, 16840) << QSize(7870, 15740);
    QTest::newRow("small: unreduced") << QSize(5000, 4000) << QSize(11900, 16840) << QSize(5000, 4000);
    QTest::newRow("exactly the room") << QSize(10100, 15740) << QSize(11900, 16840) << QSize(10100, 15740);
    QTest::newRow("print view on landscape A4") << QSize(10185, 10365) << QSize(16840, 11900) << QSize(10185, 10365);
    QTest::newRow("half rounds down to even") << QSize(2000, 1001) << QSize(2800, 20000) << QSize(1000, 500);
    QTest::newRow("half rounds up to even") << QSize(2000, 1003) << QSize(2800, 20000) << QSize(1000, 502);
    QTest::newRow("page smaller than its margins") << QSize(2000, 1000) << QSize(1000, 1000) << QSize(0, 0);
}

void PrintFitTest::onPage()
{
    QFETCH(QSize, capture);
    QFETCH(QSize, page);
    QTEST(printfit::onPage(capture.width(), capture.height(), page.width(), page.height()), "expected");
}

// These are the A4 sheet sizes in points that pdfSheet reads back, with the sides swapped for
// landscape.
void PrintFitTest::writesOnePdfPage_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSizeF>("sheet");
    QTest::newRow("portrait") << QPageLayout::Portrait << QSizeF(595, 842);
    QTest::newRow("landscape") << QPageLayout::Landscape << QSizeF(842, 595);
}

void PrintFitTest::writesOnePdfPage()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    // writePdf returns an empty string on success. The 675x687 capture is given a page size of
    // 10185x10365, yet it is embedded at its own pixels, which the /Width and /Height checks below
    // confirm.
    QCOMPARE(printpage::writePdf(path, capture({675, 687}), {10185, 10365}, orientation), QString());
    const QByteArray pdf = readAll(path);
    QCOMPARE(testsupport::pdfPageCount(pdf), 1);
    QTEST(testsupport::pdfSheet(pdf), "sheet");
    // The capture goes in at its own pixels.
    QVERIFY(pdf.contains("/Width 675"));
    QVERIFY(pdf.contains("/Height 687"));
}

void PrintFitTest::reportsAPdfThatCannotBeWritten()
{
    // The folder allows only reading and entering, so the PDF cannot be created. writePdf must
    // return a message and leave no file behind.
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QString path = folder + "/page.pdf";
    QVERIFY(!printpage::writePdf(path, capture({10, 10}), {210, 210}, QPageLayout::Portrait).isEmpty());
    QVERIFY(!QFile::exists(path));
    // Write permission is restored so that QTemporaryDir can delete the folder when it goes out of
    // scope.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(PrintFitTest)
#include "print_fit_test.moc"
