// The rules of the exported page: picture sizes, how numbers are written,
// escaping, file references, and the pieces of a page.

#include "help/html_page.h"

#include <QUrl>
#include <QtTest>

using namespace htmlpage;

class HtmlPageTest : public QObject {
    Q_OBJECT
private slots:
    void formatsSizes_data();
    void formatsSizes();
    void sizesPictures_data();
    void sizesPictures();
    void escapesTextAndAttributes_data();
    void escapesTextAndAttributes();
    void referencesFiles_data();
    void referencesFiles();
    void headingCarriesFontSizeAndTitle();
    void captionNamesTheFirstThreeItems();
    void takesValuesFromTheRecordLine();
    void noEntriesGiveNoTables();
    void oneEntryGivesATrailingTable();
    void pageFrameAroundTheTables();
};

// Sizes are written with a leading space, at most seven significant digits, no zero before the
// point and no trailing zeros. For example, 200 × 484 / 644 = 150.31055… is written " 150.3106",
// 0.5 is written " .5", and 1.9999999 rounds to " 2".
void HtmlPageTest::formatsSizes_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("whole") << 200.0f << " 200";
    QTest::newRow("tall height") << 153.0f << " 153";
    QTest::newRow("640x480 height") << float(200.0 * 484 / 644) << " 150.3106";
    QTest::newRow("480x640 width") << float(153.0 * 484 / 644) << " 114.9876";
    QTest::newRow("half") << 0.5f << " .5";
    QTest::newRow("below one") << 0.0123456789f << " .01234568";
    QTest::newRow("30x90 width") << float(153.0 * 34 / 94) << " 55.34043";
    QTest::newRow("rounds up to whole") << 1.9999999f << " 2";
    QTest::newRow("trailing zeros") << 12.5f << " 12.5";
    QTest::newRow("large") << 1234567.0f << " 1234567";
}

void HtmlPageTest::formatsSizes()
{
    QFETCH(float, value);
    QTEST(formatSize(value), "written");
}

// The wider side, or each side of a square, gets 200, and a taller side gets 153. The other side
// is scaled by the two sides each plus four, so 100×50 gives 200 × 54 / 104 = 103.8462 high. An
// invalid or zero size falls back to 200 by 200.
void HtmlPageTest::sizesPictures_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::newRow("640x480") << QSize(640, 480) << " 150.3106" << " 200";
    QTest::newRow("480x640") << QSize(480, 640) << " 153" << " 114.9876";
    QTest::newRow("300x300") << QSize(300, 300) << " 200" << " 200";
    QTest::newRow("100x50") << QSize(100, 50) << " 103.8462" << " 200";
    QTest::newRow("30x90") << QSize(30, 90) << " 153" << " 55.34043";
    QTest::newRow("unreadable") << QSize() << " 200" << " 200";
    QTest::newRow("empty") << QSize(0, 0) << " 200" << " 200";
}

void HtmlPageTest::sizesPictures()
{
    QFETCH(QSize, pixels);
    const CellSize size = cellSize(pixels);
    QTEST(formatSize(size.height), "height");
    QTEST(formatSize(size.width), "width");
}

// Text escaping turns &, < and > into entities and leaves quotes as they are. Attribute escaping
// also turns ' into &#39; and " into &quot;. An existing entity is escaped again, so &amp; becomes
// &amp;amp;.
void HtmlPageTest::escapesTextAndAttributes_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("plain") << "鳥類図鑑 +3" << "鳥類図鑑 +3" << "鳥類図鑑 +3";
    QTest::newRow("tag") << "<b>太字</b>" << "&lt;b&gt;太字&lt;/b&gt;" << "&lt;b&gt;太字&lt;/b&gt;";
    QTest::newRow("ampersand") << "A&B &amp;" << "A&amp;B &amp;amp;" << "A&amp;B &amp;amp;";
    QTest::newRow("quotes") << "it's \"red\"" << "it's \"red\"" << "it&#39;s &quot;red&quot;";
}

void HtmlPageTest::escapesTextAndAttributes()
{
    QFETCH(QString, raw);
    QTEST(escapeText(raw), "text");
    QTEST(escapeAttribute(raw), "attribute");
}

// File names are percent-encoded from UTF-8, keeping letters, digits and - _ ~ . as they are. %
// and # must be encoded too, or a browser would read them as an escape and a fragment.
void HtmlPageTest::referencesFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reference");
    QTest::newRow("plain") << "a.jpg" << "a.jpg";
    QTest::newRow("quote and space") << "it's me.jpg" << "it%27s%20me.jpg";
    QTest::newRow("japanese") << "鳥.jpg" << "%E9%B3%A5.jpg";
    QTest::newRow("percent and hash") << "100%#1.gif" << "100%25%231.gif";
    QTest::newRow("unreserved") << "a-b_c~d.BMP" << "a-b_c~d.BMP";
    QTest::newRow("ampersand and angle") << "a&<b>.jpg" << "a%26%3Cb%3E.jpg";
}

void HtmlPageTest::referencesFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reference);
    QCOMPARE(fileReference(fileName), reference);
    // A browser resolving the reference beside the page reaches the file.
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/book/"));
    QCOMPARE(folder.resolved(QUrl(reference)).toLocalFile(), QStringLiteral("/book/") + fileName);
}

void HtmlPageTest::headingCarriesFontSizeAndTitle()
{
    // The size is copied unquoted into the font tag exactly as given.
    QCOMPARE(headingLine("+3", "鳥類図鑑の写真"), QStringLiteral("<font size=+3>鳥類図鑑の写真</font>"));
    // A size typed by hand is written as typed, and the title is escaped.
    QCOMPARE(headingLine("7", "<i>野鳥</i>"), QStringLiteral("<font size=7>&lt;i&gt;野鳥&lt;/i&gt;</font>"));
    // What Shift_JIS cannot hold becomes a character reference, not a refusal.
    QCOMPARE(headingLine("+3", QStringLiteral("野鳥\U0001F600\U0002000B")),
             QStringLiteral("<font size=+3>野鳥&#128512;&#131083;</font>"));
    // The page title gets the same character references: U+1F600 is written as its decimal code
    // point, 128512.
    QVERIFY(page(QStringLiteral("\U0001F600の図鑑"), {}, {}).contains(QStringLiteral("<title>&#128512;の図鑑</title>")));
}

void HtmlPageTest::captionNamesTheFirstThreeItems()
{
    Entry entry;
    entry.comment = QStringLiteral("冬に<b>よく</b>来る");
    // The second value is empty, yet its label is still written, with nothing after it. Labels
    // follow the order of majors, and values are escaped like text.
    entry.values = {QStringLiteral("林の中"), QString(), QStringLiteral("茶&白")};
    const MajorNames majors{QStringLiteral("住んでいるところ"), QStringLiteral("大きさ"), QStringLiteral("色")};
    QCOMPARE(caption(entry, majors),
             QStringLiteral("冬に&lt;b&gt;よく&lt;/b&gt;来る<br>【住んでいるところ】林の中<br>【大きさ】<br>【色】茶&amp;白"));
}

void HtmlPageTest::takesValuesFromTheRecordLine()
{
    // Fields are taken by position: 1 is the comment, 2 the file name, 3 the name, and the values
    // start at 4. The first argument becomes the list name.
    const Entry entry = fromRecordLine("一覧の名前", "3,よく見る,a.jpg,スズメ,林の中,小さい,茶,x,,,,,,,");
    QCOMPARE(entry.listName, QStringLiteral("一覧の名前"));
    QCOMPARE(entry.name, QStringLiteral("スズメ"));
    QCOMPARE(entry.comment, QStringLiteral("よく見る"));
    QCOMPARE(entry.fileName, QStringLiteral("a.jpg"));
    QCOMPARE(entry.values[0], QStringLiteral("林の中"));
    QCOMPARE(entry.values[2], QStringLiteral("茶"));
    // A short line leaves the missing values empty.
    const Entry shortLine = fromRecordLine("x", "4,c,b.gif,");
    QCOMPARE(shortLine.fileName, QStringLiteral("b.gif"));
    // The trailing comma makes the name field present but empty, and the values are missing
    // altogether.
    QCOMPARE(shortLine.name, QString());
    QCOMPARE(shortLine.values[0], QString());
}

void HtmlPageTest::noEntriesGiveNoTables()
{
    // With no entries the result is an empty string, not an empty table.
    QCOMPARE(tables({}, {}), QString());
}

void HtmlPageTest::oneEntryGivesATrailingTable()
{
    Entry entry;
    entry.listName = QStringLiteral("ignored in a trailing row");
    entry.name = QStringLiteral("メジロ");
    entry.comment = QStringLiteral("緑");
    entry.fileName = QStringLiteral("m.jpg");
    entry.values = {QStringLiteral("林の中"), QStringLiteral("小"), QStringLiteral("緑")};
    entry.pixelSize = QSize(640, 480);
    const MajorNames majors{QStringLiteral("場所"), QStringLiteral("大きさ"), QStringLiteral("色")};
    // The first row holds the name. The picture row links to and shows the file by its reference,
    // with the sizes from cellSize(640x480) passed through formatSize, hence "height= 150.3106".
    // The last row is the caption. Lines end in CRLF, and the list name appears nowhere.
    QCOMPARE(tables({entry}, majors),
             QStringLiteral("<table border='1' height='80' width='104' ><tr><td>\r\nメジロ\r\n</td></tr>\r\n<tr>"
                            "<td>\r\n<a href='m.jpg' ><IMG src='m.jpg'BORDER=0 height= 150.3106 width= 200>\r\n\r\n</td>"
                            "</tr>\r\n<tr><td>\r\n緑<br>【場所】林の中<br>【大きさ】小<br>【色】緑\r\n</td></tr></table>"));
}

void HtmlPageTest::pageFrameAroundTheTables()
{
    // Only the title is escaped; the heading and the tables are placed as given, each followed by
    // CRLF.
    QCOMPARE(page("鳥&獣", "<font size=0>t</font>", "TABLES"),
             QStringLiteral("<html>\r\n<head><meta charset=\"Shift_JIS\">\r\n <title>鳥&amp;獣</title>\r\n</head>\r\n"
                            "<body>\r\n<font size=0>t</font>\r\nTABLES\r\n</body>\r\n"));
}

// QTEST_GUILESS_MAIN builds a main that runs every test slot under a QCoreApplication, with no
// GUI.
QTEST_GUILESS_MAIN(HtmlPageTest)
#include "html_page_test.moc"
