// The rules of the booklet PDF: pages for a number of records, where the
// cells stand, how large a picture is decoded, and a record's cell text.

#include "help/booklet_entry.h"
#include "help/booklet_layout.h"

#include "book/book_lines.h"
#include "platform/folder_pictures.h"

#include <QtTest>

using namespace booklet;

class BookletLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void countsPages_data();
    void countsPages();
    void cellsFillThePageInsideItsMargins();
    void decodesPicturesAtThePrintedSize_data();
    void decodesPicturesAtThePrintedSize();
    void takesTheRecordsTextAndItemLines();
};

// The rows show four records to a page, rounded up, and never fewer than one page.
void BookletLayoutTest::countsPages_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 1;
    QTest::newRow("five") << 5 << 2;
    // 991 records fill 247 pages of four, plus one page of three: 248.
    QTest::newRow("991") << 991 << 248;
}

void BookletLayoutTest::countsPages()
{
    QFETCH(int, records);
    QTEST(pageCount(records), "pages");
}

// Each cell of a page lies on the sheet and clear of the heading and foot bands. Each pair of
// cells is checked once, by testing only the later positions. A cell's picture and text boxes stay
// inside it and apart.
void BookletLayoutTest::cellsFillThePageInsideItsMargins()
{
    const QRectF sheet(QPointF(), kSheet);
    for (int position = 0; position < kPerPage; ++position) {
        const QRectF area = cell(position);
        QVERIFY(sheet.contains(area));
        QVERIFY(!area.intersects(headingBand()));
        QVERIFY(!area.intersects(footBand()));
        for (int other = position + 1; other < kPerPage; ++other)
            QVERIFY(!area.intersects(cell(other)));
        QVERIFY(area.contains(pictureBox(area)));
        QVERIFY(area.contains(textBox(area)));
        QVERIFY(!pictureBox(area).intersects(textBox(area)));
    }
    // Row by row: the second cell beside the first, the third under it.
    QCOMPARE(cell(1).top(), cell(0).top());
    // The test requires strictly greater, so neighbouring cells leave a gap rather than share an
    // edge.
    QVERIFY(cell(1).left() > cell(0).right());
    QCOMPARE(cell(2).left(), cell(0).left());
    QVERIFY(cell(2).top() > cell(0).bottom());
}

// Each row has a picture's pixel size and the box it prints in, in millimetres. The side is the
// longer side of the picture scaled to fit the box, and the picture is never enlarged.
void BookletLayoutTest::decodesPicturesAtThePrintedSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("side");
    // 2 × 1 inches at 300 pixels an inch.
    const QRectF box(0, 0, 2 * kMillimetresPerInch, 1 * kMillimetresPerInch);
    // 6000 × 3000 fits 600 × 300 pixels exactly, so the side is 600.
    QTest::newRow("wide photo: fills the width") << QSize(6000, 3000) << box << 600;
    // 3000 × 4000 scaled to 300 pixels high is 225 wide, so the longer side is 300.
    QTest::newRow("tall photo: fills the height") << QSize(3000, 4000) << box << 300;
    QTest::newRow("small picture: never enlarged") << QSize(200, 100) << box << 200;
    // The box is 600.3 pixels wide, and the photo fits at 600.3 × 300.15. The fraction rounds up
    // to 601.
    QTest::newRow("part of a pixel counts whole")
        << QSize(6000, 3000) << QRectF(0, 0, 2.001 * kMillimetresPerInch, 2 * kMillimetresPerInch) << 601;
}

void BookletLayoutTest::decodesPicturesAtThePrintedSize()
{
    QFETCH(QSize, picture);
    QFETCH(QRectF, box);
    QTEST(decodeSide(picture, box), "side");
}

// Fields map by position: number, comment, picture name, name, then item values. Only items with
// both a name and a non-empty value become lines, in item order, written as 【name】value.
void BookletLayoutTest::takesTheRecordsTextAndItemLines()
{
    ItemNames names;
    names[0] = QStringLiteral("住んでいるところ");
    names[1] = QStringLiteral("大きさ");
    names[9] = QStringLiteral("季節");   // named, but the record has no value
    // Item 2 has a value but no name.
    const QString line = booklines::buildRecordLine({"12", "よく見る", "suzume.jpg", "スズメ", "林の中", "小さい",
                                                     "茶", "", "", "", "", "", "", ""});
    FolderPictures pictures(QStringLiteral("/books/birds"));
    // The expected path is this folder joined with the record's picture name.
    const Entry entry = fromRecordLine(line, names, pictures);
    QCOMPARE(entry.number, QStringLiteral("12"));
    QCOMPARE(entry.name, QStringLiteral("スズメ"));
    QCOMPARE(entry.comment, QStringLiteral("よく見る"));
    QCOMPARE(entry.picturePath, QStringLiteral("/books/birds/suzume.jpg"));
    QCOMPARE(entry.itemLines, (QStringList{"【住んでいるところ】林の中", "【大きさ】小さい"}));

    // A record with only a number gives an empty path, not the folder's own path. It has no item
    // lines, even though three items have names.
    const Entry without = fromRecordLine(booklines::buildRecordLine({"13", "", "", "", "", "", "", "", "", "", "", "", "", ""}),
                                         names, pictures);
    QVERIFY(without.picturePath.isEmpty());
    QVERIFY(without.itemLines.isEmpty());
}

QTEST_APPLESS_MAIN(BookletLayoutTest)
#include "booklet_layout_test.moc"
