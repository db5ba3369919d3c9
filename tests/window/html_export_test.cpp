// The HTML export as the user runs it from the help panel: the page written
// byte for byte for the look-up list, the messages, the save dialog, the
// overwrite question, the browser, and the failures that are reported.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include "book/cp932.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/picture_file.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

// The title typed on the export page. It becomes the heading in kHead's font line and, with
// ".html" added, the file name the save dialog offers. The page's <title> element instead reads
// 鳥類図鑑, which matches the book's file name without its extension.
const QString kTitle = QStringLiteral("鳥類図鑑の写真");

// The bird book: nine records, one of them without a name and one whose
// picture is missing; the pictures have different shapes.
QStringList birdRecords()
{
    // The page puts the listed records four to a table. Records 1 to 4 and 5 to 8 fill whole
    // tables, and record 9 goes alone into a trailing table. Record 3's empty name and record 5's
    // comment of one ideographic space show how empty and blank texts are written. Record 6 names
    // karasu.jpg, which writeBirdPictures never makes.
    return {
        recordLine(1, "よく見る", "suzume.jpg", "スズメ", {"林の中", "小さい", "茶"}),
        recordLine(2, "海辺で群れる", "kamome.jpg", "カモメ", {"海辺", "大きい", "白"}),
        recordLine(3, "名前のない記録", "nanashi.jpg", "", {"原っぱ", "小さい", "茶"}),
        recordLine(4, "目のまわりが白い", "mejiro.bmp", "メジロ", {"林の中", "小さい", "緑"}),
        recordLine(5, "\u3000", "hiyodori.jpg", "ヒヨドリ", {"林の中", "中くらい", "灰"}),
        recordLine(6, "ごみ置き場", "karasu.jpg", "カラス", {"原っぱ", "大きい", "黒"}),
        recordLine(7, "春に来る", "tsubame.jpg", "ツバメ", {"原っぱ", "小さい", "黒"}),
        recordLine(8, "公園", "hato.jpg", "ハト", {"原っぱ", "中くらい", "灰"}),
        recordLine(9, "青い", "ruri.jpg", "ルリビタキ", {"林の中", "小さい", "青"}),
    };
}

void writeBirdPictures(const QDir &folder)
{
    // Each shape gives its own size on the page. For example, 640 by 480 is written as width 200,
    // height 150.3106, and tsubame.jpg repeats this shape.
    writePicture(folder.filePath("suzume.jpg"), QSize(640, 480));
    // 480 by 640 is written as height 153, width 114.9876, so a tall picture is bounded by height
    // 153 where a wide one is bounded by width 200.
    writePicture(folder.filePath("kamome.jpg"), QSize(480, 640));
    // A square of 300 by 300 is written as 200 by 200, which is also the square given to the
    // missing karasu.jpg.
    writePicture(folder.filePath("nanashi.jpg"), QSize(300, 300));
    // The one BMP, 100 by 50, comes out as height 103.8462, width 200, so a picture that is not a
    // JPEG is measured too.
    writePicture(folder.filePath("mejiro.bmp"), QSize(100, 50));
    // 30 by 90 is the narrowest shape, written as height 153, width 55.34043.
    writePicture(folder.filePath("hiyodori.jpg"), QSize(30, 90));
    // karasu.jpg is missing.
    writePicture(folder.filePath("tsubame.jpg"), QSize(640, 480));
    writePicture(folder.filePath("hato.jpg"), QSize(300, 300));
    writePicture(folder.filePath("ruri.jpg"), QSize(480, 640));
}

// Writes 鳥類図鑑.tvx with the given records and returns its path.
QString writeBirdBook(const QDir &folder, const QStringList &records)
{
    // The book sits beside its pictures, so a page saved in the same folder links them by bare
    // file name. The three class lines give the 【class】value lines of every comment cell in this
    // order, and each record's values follow that order.
    const QString path = folder.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(classLines({"住んでいるところ,海辺,林の中,原っぱ,", "大きさ,小さい,中くらい,大きい,",
                                          "色,茶,白,緑,灰,黒,青,"})
                              + records));
    return path;
}

// The help panel opened on its export page.
void showExportPage(Form2 &w)
{
    // Command7 opens the help panel; tab 0 of TabStrip1 is the page the export buttons and title
    // box are on.
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
}

// The Step 3 screen with the book open and every record listed, and the
// export page of the help panel shown.
void listBook(Form2 &w, DialogAnswerer &dialogs, const QString &bookPath)
{
    // The answer for the open dialog is queued before the click that brings the dialog up, as in
    // every test here. Command4 then fills List1 with every record.
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(bookPath);
    click(&w, "Command5");
    click(&w, "Command4");
    showExportPage(w);
}

// Japanese text cannot be typed key by key in a test: it is put into the box.
void setTitle(Form2 &w, const QString &title)
{
    typeText(&w, "Text101", title);
}

// The pieces of the expected pages, written out from the page's rules.
const char kHead[] =
    "<html>\r\n"
    "<head><meta charset=\"Shift_JIS\">\r\n"
    " <title>鳥類図鑑</title>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<font size=+3>鳥類図鑑の写真</font>\r\n";

// kEnd starts with its own line break, because the last table piece ends at </table> with none.
const char kEnd[] = "\r\n</body>\r\n";

// Records 1 to 4; record 3 has no name and so no name cell.
const char kRow1[] =
    "<table border='1' height='80' width='104' ><tr>\r\n"
    "<td>スズメ</td>\r\n"
    "<td>カモメ</td>\r\n"
    "<td>メジロ</td>\r\n"
    "\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td><a href='suzume.jpg' ><IMG src='suzume.jpg'BORDER=0 height= 150.3106 width= 200></td>\r\n"
    "<td><a href='kamome.jpg' ><IMG src='kamome.jpg'BORDER=0 height= 153 width= 114.9876></td>\r\n"
    "<td><a href='nanashi.jpg' ><IMG src='nanashi.jpg'BORDER=0 height= 200 width= 200></td>\r\n"
    "<td><a href='mejiro.bmp' ><IMG src='mejiro.bmp'BORDER=0 height= 103.8462 width= 200></td>\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td>よく見る<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】茶</td>\r\n"
    "<td>海辺で群れる<br>【住んでいるところ】海辺<br>【大きさ】大きい<br>【色】白</td>\r\n"
    "<td>名前のない記録<br>【住んでいるところ】原っぱ<br>【大きさ】小さい<br>【色】茶</td>\r\n"
    "<td>目のまわりが白い<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】緑</td>\r\n"
    "</tr>\r\n"
    "</table>";

// Records 5 to 8; the picture of record 6 is missing and gets a square.
const char kRow2[] =
    "<table border='1' height='80' width='104' ><tr>\r\n"
    "<td>ヒヨドリ</td>\r\n"
    "<td>カラス</td>\r\n"
    "<td>ツバメ</td>\r\n"
    "<td>ハト</td>\r\n"
    "\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td><a href='hiyodori.jpg' ><IMG src='hiyodori.jpg'BORDER=0 height= 153 width= 55.34043></td>\r\n"
    "<td><a href='karasu.jpg' ><IMG src='karasu.jpg'BORDER=0 height= 200 width= 200></td>\r\n"
    "<td><a href='tsubame.jpg' ><IMG src='tsubame.jpg'BORDER=0 height= 150.3106 width= 200></td>\r\n"
    "<td><a href='hato.jpg' ><IMG src='hato.jpg'BORDER=0 height= 200 width= 200></td>\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td>\u3000<br>【住んでいるところ】林の中<br>【大きさ】中くらい<br>【色】灰</td>\r\n"
    "<td>ごみ置き場<br>【住んでいるところ】原っぱ<br>【大きさ】大きい<br>【色】黒</td>\r\n"
    "<td>春に来る<br>【住んでいるところ】原っぱ<br>【大きさ】小さい<br>【色】黒</td>\r\n"
    "<td>公園<br>【住んでいるところ】原っぱ<br>【大きさ】中くらい<br>【色】灰</td>\r\n"
    "</tr>\r\n"
    "</table>";

// Records 1 to 3 as a trailing table: the empty name keeps its cell.
const char kTrailing3[] =
    "<table border='1' height='80' width='104' ><tr>"
    "<td>\r\nスズメ\r\n</td>"
    "<td>\r\nカモメ\r\n</td>"
    "<td>\r\n\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\n<a href='suzume.jpg' ><IMG src='suzume.jpg'BORDER=0 height= 150.3106 width= 200>\r\n\r\n</td>"
    "<td>\r\n<a href='kamome.jpg' ><IMG src='kamome.jpg'BORDER=0 height= 153 width= 114.9876>\r\n\r\n</td>"
    "<td>\r\n<a href='nanashi.jpg' ><IMG src='nanashi.jpg'BORDER=0 height= 200 width= 200>\r\n\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\nよく見る<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】茶\r\n</td>"
    "<td>\r\n海辺で群れる<br>【住んでいるところ】海辺<br>【大きさ】大きい<br>【色】白\r\n</td>"
    "<td>\r\n名前のない記録<br>【住んでいるところ】原っぱ<br>【大きさ】小さい<br>【色】茶\r\n</td>"
    "</tr></table>";

// A trailing table of one record, used for the fifth record of five. Trailing tables differ from
// full ones: each cell wraps its content in CR LF, rows join without a line break after <tr>, and
// an empty name keeps its cell.
const char kTrailing5[] =
    "<table border='1' height='80' width='104' ><tr>"
    "<td>\r\nヒヨドリ\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\n<a href='hiyodori.jpg' ><IMG src='hiyodori.jpg'BORDER=0 height= 153 width= 55.34043>\r\n\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\n\u3000<br>【住んでいるところ】林の中<br>【大きさ】中くらい<br>【色】灰\r\n</td>"
    "</tr></table>";

// Record 9 alone, after two full tables of nine. Its 480 by 640 picture gets the same size as
// kamome.jpg.
const char kTrailing9[] =
    "<table border='1' height='80' width='104' ><tr>"
    "<td>\r\nルリビタキ\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\n<a href='ruri.jpg' ><IMG src='ruri.jpg'BORDER=0 height= 153 width= 114.9876>\r\n\r\n</td>"
    "</tr>\r\n<tr>"
    "<td>\r\n青い<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】青\r\n</td>"
    "</tr></table>";

// The records found by picking 林の中 as the place they live.
const char kForestRow[] =
    "<table border='1' height='80' width='104' ><tr>\r\n"
    "<td>スズメ</td>\r\n"
    "<td>メジロ</td>\r\n"
    "<td>ヒヨドリ</td>\r\n"
    "<td>ルリビタキ</td>\r\n"
    "\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td><a href='suzume.jpg' ><IMG src='suzume.jpg'BORDER=0 height= 150.3106 width= 200></td>\r\n"
    "<td><a href='mejiro.bmp' ><IMG src='mejiro.bmp'BORDER=0 height= 103.8462 width= 200></td>\r\n"
    "<td><a href='hiyodori.jpg' ><IMG src='hiyodori.jpg'BORDER=0 height= 153 width= 55.34043></td>\r\n"
    "<td><a href='ruri.jpg' ><IMG src='ruri.jpg'BORDER=0 height= 153 width= 114.9876></td>\r\n"
    "</tr>\r\n"
    "<tr>\r\n"
    "<td>よく見る<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】茶</td>\r\n"
    "<td>目のまわりが白い<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】緑</td>\r\n"
    "<td>\u3000<br>【住んでいるところ】林の中<br>【大きさ】中くらい<br>【色】灰</td>\r\n"
    "<td>青い<br>【住んでいるところ】林の中<br>【大きさ】小さい<br>【色】青</td>\r\n"
    "</tr>\r\n"
    "</table>";

// Builds the expected file: head, pieces joined with nothing between them, and end.
QByteArray pageBytes(const QStringList &pieces)
{
    // Encoded to code page 932, as the meta tag declares Shift_JIS. Comparing these bytes with the
    // written file checks the encoding, the CR LF line ends and every number at once.
    return cp932::encode(QString::fromUtf8(kHead) + pieces.join(QString()) + QString::fromUtf8(kEnd));
}

// What every test drives: a stand-in for the browser, the dialog answerer
// and the window, made in this order and gone in the reverse.
struct Session {
    // Optional so that a test can reset it and leave no URL handler. in_place makes it at once,
    // before the answerer and the window.
    std::optional<UrlCatcher> browser{std::in_place};
    // Made before the window and destroyed after it, so it outlives every dialog the window can
    // open.
    DialogAnswerer dialogs;
    // Declared last: the window is built after both helpers exist and destroyed first when the
    // session is reset.
    Form2 w;
};

} // namespace

// init and cleanup run around every slot and around every row of a slot that has a _data table, so
// each row gets a fresh folder and a fresh window.
class HtmlExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesThePageForTheList_data();
    void writesThePageForTheList();
    void writesOnlyTheFilteredRecords();
    void pageElsewhereLinksTheBooksPictures();
    void titleIsNeeded_data();
    void titleIsNeeded();
    void noDataOffersTheLookUpScreen_data();
    void noDataOffersTheLookUpScreen();
    void noDataAsksBeforeUnsavedChangesAreLeft_data();
    void noDataAsksBeforeUnsavedChangesAreLeft();
    void cancelWritesNothingAndOpensNoBrowser();
    void noMeansNoBrowser();
    void asksBeforeReplacingAPage_data();
    void asksBeforeReplacingAPage();
    void escapesTextsAndEncodesFileNames();
    void measuresPicturesFromTheirHeaders();
    void reportsAFailedWrite_data();
    void reportsAFailedWrite();
    void titleKeepsWhatShiftJisCannotHold();
    void pagesSavedElsewhereLosesNoPicture();
    void theShownRecordKeepsItsPictureThroughAnExport();
    void theShownRecordsPictureIsShownEverywhere();
    void tellsWhereThePageIsWithoutBrowser();
    void clearButtonEmptiesTheTitle();

private:
    // Dereferences temporary, so it can only be used after init has made the folder.
    QTemporaryDir &dir() { return *temporary; }
    // The bird pictures and a book of the first count bird records in the
    // test's folder, listed with the title typed: ready to export.
    void listBirds(int count);

    // Replaced in each init, which removes the previous test's folder with every page and picture
    // it held.
    std::unique_ptr<QTemporaryDir> temporary;
    // Declared after temporary, so the window would be destroyed before the folder even without
    // cleanup.
    std::unique_ptr<Session> session;
};

// Every test gets a folder of its own and a session of its own.
void HtmlExportTest::init()
{
    temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(temporary->isValid());
    // The session is made after the folder, so the window never exists without the folder the test
    // fills.
    session = std::make_unique<Session>();
}

void HtmlExportTest::cleanup()
{
    // Only the window and its helpers go here; the folder lives on until the next init replaces
    // it.
    session.reset();
}

void HtmlExportTest::listBirds(int count)
{
    // The pictures are written first, then a book of only the first count records (mid(0, count));
    // count 3 keeps records 1 to 3.
    writeBirdPictures(QDir(dir().path()));
    listBook(session->w, session->dialogs, writeBirdBook(QDir(dir().path()), birdRecords().mid(0, count)));
    // The title is typed last, on the export page that listBook left open.
    setTitle(session->w, kTitle);
}

void HtmlExportTest::writesThePageForTheList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("page");
    // The rows cover each way the records split into tables. 3 gives only a trailing table, 4
    // exactly one full table and no trailing one, 5 a full table plus a trailing table of one, and
    // 9 two full tables plus a trailing one.
    QTest::newRow("3 records") << 3 << pageBytes({kTrailing3});
    QTest::newRow("4 records") << 4 << pageBytes({kRow1});
    QTest::newRow("5 records") << 5 << pageBytes({kRow1, kTrailing5});
    QTest::newRow("9 records") << 9 << pageBytes({kRow1, kRow2, kTrailing9});
}

void HtmlExportTest::writesThePageForTheList()
{
    QFETCH(int, count);
    QFETCH(QByteArray, page);
    // Binds the session's members by reference; browser is the optional, hence browser-> for its
    // fields.
    auto &[browser, dialogs, w] = *session;
    listBirds(count);
    const QString html = dir().filePath(kTitle + ".html");
    QCOMPARE(w.List1->count(), count);
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);

    // The last dialog seen is the save dialog. It offers the title plus .html as the name, in the
    // book's folder, with a single filter.
    const SeenDialog &asked = dialogs.seen.last();
    QVERIFY(asked.save);
    QCOMPARE(asked.text, kTitle + ".html");
    QCOMPARE(asked.folder, dir().path());
    QCOMPARE(asked.title, QStringLiteral("HTMLファイルに書き出す"));
    QCOMPARE(asked.filters, QStringList{"htmlファイル(*.html;*.htm) (*.html *.htm)"});
    QCOMPARE(readFile(html), page);
    // HtmlPath keeps the path with native separators, while the status tooltip shows it as the
    // dialog returned it.
    QCOMPARE(w.HtmlPath, QDir::toNativeSeparators(html));
    QCOMPARE(control<QLabel>(&w, "ExportStatus")->toolTip(), QStringLiteral("HTMLファイルを書き出しました：") + html);
    QCOMPARE(browser->opened, QList<QUrl>{QUrl::fromLocalFile(html)});
    // HtmlBody and Label24 are empty once an export has finished, and HtmlLaunchAllowed stays set.
    QCOMPARE(w.HtmlBody, QString());
    QCOMPARE(control<QLabel>(&w, "Label24")->text(), QString());
    QVERIFY(w.HtmlLaunchAllowed);
}

void HtmlExportTest::writesOnlyTheFilteredRecords()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(9);
    const QString html = dir().filePath("forest.html");
    // Picking the place narrows List1 to the four forest birds. The page holds just those four, in
    // list order, as one full table.
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "メジロ", "ヒヨドリ", "ルリビタキ"}));
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(html), pageBytes({kForestRow}));
    QCOMPARE(browser->opened, QList<QUrl>{QUrl::fromLocalFile(html)});
}

// A page saved outside the book's folder links each picture by its path from
// the page and measures it where it lies; in the book's folder it is as before.
void HtmlExportTest::pageElsewhereLinksTheBooksPictures()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    QVERIFY(QDir(dir().path()).mkpath("web pages"));
    const QString html = dir().filePath("web pages/鳥.html");
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    // The only difference from the same three records saved beside the book is a ../ before each
    // href and src, because the pictures lie one folder up from "web pages".
    const QByteArray page = pageBytes({kTrailing3}).replace("href='", "href='../").replace("src='", "src='../");
    QCOMPARE(readFile(html), page);
}

void HtmlExportTest::titleIsNeeded_data()
{
    QTest::addColumn<bool>("listed");
    QTest::newRow("records listed") << true;
    QTest::newRow("nothing listed") << false;
}

void HtmlExportTest::titleIsNeeded()
{
    QFETCH(bool, listed);
    auto &[browser, dialogs, w] = *session;
    const QString book = writeBirdBook(QDir(dir().path()), birdRecords());
    // With records listed there is data to export; without them there is none. Both rows still get
    // the title message, so the title is checked before the data.
    if (listed) {
        listBook(w, dialogs, book);
    } else {
        w.show();
        showExportPage(w);
    }
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &told = dialogs.seen.last();
    QCOMPARE(told.text, QStringLiteral("タイトルを入力してください"));
    QCOMPARE(told.title, QStringLiteral("タイトル入力メッセージ"));
    QCOMPARE(told.icon, QMessageBox::Information);
    QCOMPARE(told.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // No page is written, and Label24 keeps the text it starts with.
    QCOMPARE(QDir(dir().path()).entryList({"*.html"}, QDir::Files), QStringList());
    QCOMPARE(control<QLabel>(&w, "Label24")->text(), QStringLiteral("Label24"));
}

void HtmlExportTest::noDataOffersTheLookUpScreen_data()
{
    QTest::addColumn<QString>("screen");   // the menu item that shows it, or none
    QTest::addColumn<bool>("agree");
    QTest::newRow("empty look-up list, yes") << "zrs" << true;
    QTest::newRow("empty look-up list, no") << "zrs" << false;
    QTest::newRow("start screen, yes") << "" << true;
    QTest::newRow("register screen with a dropped file, yes") << "zrg" << true;
}

void HtmlExportTest::noDataOffersTheLookUpScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, agree);
    auto &[browser, dialogs, w] = *session;
    const QString picture = dir().filePath("suzume.jpg");
    writePicture(picture, QSize(64, 48));
    w.show();
    // An empty name in the data row leaves the window on its start screen.
    if (!screen.isEmpty())
        chooseMenu(&w, screen);
    // A dropped picture makes List1 non-empty on the register screen, yet the export still finds
    // no data, because those entries are image files.
    if (screen == QStringLiteral("zrg")) {
        // The register screen lists image files, not records.
        dialogs.choose(writeBirdBook(QDir(dir().path()), birdRecords()));
        click(&w, "Command5");
        dropFiles(&w, "List1", {picture});
        QCOMPARE(w.List1->count(), 1);
    }
    showExportPage(w);
    setTitle(w, kTitle);
    // The one answer queued is for the no-data question. With No, the export must end there as
    // well.
    dialogs.press(agree ? QMessageBox::Yes : QMessageBox::No);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);

    const SeenDialog &asked = dialogs.seen.last();
    QCOMPARE(asked.text, QStringLiteral("書き出すデータがありません\n調べる画面を表示しますか"));
    QCOMPARE(asked.title, QStringLiteral("データ選択メッセージ"));
    QCOMPARE(asked.icon, QMessageBox::Information);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // The last dialog being this message shows that no save dialog came after it, whichever answer
    // was given.
    QCOMPARE(dialogs.seen.last().kind, SeenDialog::Kind::Message);   // and no save dialog after it
    QVERIFY(browser->opened.isEmpty());
    // The arrow Image3 appears only after Yes, when the look-up screen is shown with nothing
    // listed.
    QCOMPARE(control<QWidget>(&w, "Image3")->isVisible(), agree);
    // Whatever the answer, the next export may open the browser.
    QVERIFY(w.HtmlLaunchAllowed);
    if (agree) {
        QCOMPARE(w.ScreenMode, Screen::LookUp);
        QCOMPARE(w.List1->count(), 0);
    }
    // The arrow stays until the panel is closed with its button.
    if (agree) {
        // Command7 closes the panel as it opened it, and the arrow is hidden with it.
        click(&w, "Command7");
        QVERIFY(!control<QWidget>(&w, "Image3")->isVisibleTo(&w));
    }
}

void HtmlExportTest::noDataAsksBeforeUnsavedChangesAreLeft_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("discard") << true;
    QTest::newRow("keep") << false;
}

void HtmlExportTest::noDataAsksBeforeUnsavedChangesAreLeft()
{
    QFETCH(bool, discard);
    auto &[browser, dialogs, w] = *session;
    w.show();
    // Typing into Text2 on the make screen sets DirtyFlag, so leaving that screen has to ask
    // first.
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    QVERIFY(w.DirtyFlag);
    showExportPage(w);
    setTitle(w, kTitle);
    // Two answers, in the order asked: Yes to showing the look-up screen, then Ok to discard the
    // changes or Cancel to keep them.
    dialogs.press(QMessageBox::Yes);
    dialogs.press(discard ? QMessageBox::Ok : QMessageBox::Cancel);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.last().text, QStringLiteral("図鑑が保存されていません変更を破棄しますか"));
    // Cancel keeps the make screen and shows no arrow; Ok moves to the look-up screen with the
    // arrow.
    QCOMPARE(w.ScreenMode, discard ? Screen::LookUp : Screen::Make);
    QCOMPARE(control<QWidget>(&w, "Image3")->isVisible(), discard);
}

void HtmlExportTest::cancelWritesNothingAndOpensNoBrowser()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(4);
    const QString html = dir().filePath("page.html");
    // The save dialog returns no file. Nothing is written, no browser is opened, and
    // HtmlLaunchAllowed stays set.
    dialogs.cancel();
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!QFile::exists(html));
    QCOMPARE(QDir(dir().path()).entryList({"*.html"}, QDir::Files), QStringList());
    QVERIFY(browser->opened.isEmpty());
    QCOMPARE(w.HtmlBody, QString());
    QVERIFY(w.HtmlLaunchAllowed);

    // The next export writes and opens the browser again.
    dialogs.choose(html);
    // A second export in the same session shows that the cancelled one left nothing that stops
    // writing or opening the browser.
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(html), pageBytes({kRow1}));
    QCOMPARE(browser->opened, QList<QUrl>{QUrl::fromLocalFile(html)});
}

void HtmlExportTest::noMeansNoBrowser()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    const QString html = dir().filePath("page.html");
    // Option2 turns off opening the browser; the page is written with the same bytes as before.
    click(&w, "Option2");
    QVERIFY(control<QRadioButton>(&w, "Option2")->isChecked());
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(html), pageBytes({kTrailing3}));
    QVERIFY(browser->opened.isEmpty());
}

void HtmlExportTest::asksBeforeReplacingAPage_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void HtmlExportTest::asksBeforeReplacingAPage()
{
    QFETCH(bool, replace);
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    const QString html = dir().filePath("page.html");
    // An existing file at the chosen name brings the overwrite question after the save dialog.
    writeFile(html, "old page");
    dialogs.choose(html);
    dialogs.press(replace ? QMessageBox::Yes : QMessageBox::No);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &asked = dialogs.seen.last();
    QCOMPARE(asked.text, QStringLiteral("訂正を上書き保存します。よろしいですか？"));
    QCOMPARE(asked.title, QStringLiteral("確認メッセージ"));
    QCOMPARE(asked.icon, QMessageBox::NoIcon);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // On No the old bytes stay. On Yes the page replaces them exactly.
    QCOMPARE(readFile(html), replace ? pageBytes({kTrailing3}) : QByteArray("old page"));
    // Either way the browser shows the page at that path.
    QCOMPARE(browser->opened, QList<QUrl>{QUrl::fromLocalFile(html)});
    QCOMPARE(w.HtmlBody, QString());
}

void HtmlExportTest::escapesTextsAndEncodesFileNames()
{
    auto &[browser, dialogs, w] = *session;
    const QDir folder(dir().path());
    // One name has an apostrophe and a space, the other a space and a #. Links wrap names in
    // single quotes, and an unencoded # would start a fragment.
    writePicture(folder.filePath("it's me.jpg"), QSize(640, 480));
    writePicture(folder.filePath("鳥 #1.jpg"), QSize(300, 300));
    const QString book = writeBirdBook(folder, {recordLine(1, "<b>太字</b> & more", "it's me.jpg", "A<B", {"林の中"}),
                                                recordLine(2, "ふつう", "鳥 #1.jpg", "\"引用\"", {"海辺"})});
    const QString html = folder.filePath("page.html");
    listBook(w, dialogs, book);
    // The title holds markup and an ampersand, which must reach the page as text.
    setTitle(w, "<i>野鳥</i> & 写真");
    // A font size typed by hand is written as typed.
    typeText(&w, "Combo101", "7");
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);

    const QString page = cp932::decode(readFile(html)).text;
    QVERIFY2(page.contains("<font size=7>&lt;i&gt;野鳥&lt;/i&gt; &amp; 写真</font>\r\n"), qPrintable(page));
    // < and & in names and comments are escaped, while double quotes are written as they are
    // inside cells.
    QVERIFY(page.contains("<td>\r\nA&lt;B\r\n</td>"));
    QVERIFY(page.contains("<td>\r\n\"引用\"\r\n</td>"));
    QVERIFY(page.contains("<td>\r\n&lt;b&gt;太字&lt;/b&gt; &amp; more<br>【住んでいるところ】林の中"));
    QVERIFY(!page.contains("<b>"));
    // The apostrophe becomes %27 and the space %20, in both the link and the picture source.
    QVERIFY(page.contains("<a href='it%27s%20me.jpg' ><IMG src='it%27s%20me.jpg'BORDER=0 height= 150.3106 width= 200>"));
    // Every link and picture source resolves, beside the page, to its file.
    const QRegularExpression reference(QStringLiteral("(?:href|src)='([^']*)'"));
    QStringList files;
    // Each record gives an href and a src, so each file appears twice in the list.
    for (const QRegularExpressionMatch &m : reference.globalMatch(page))
        files << QUrl::fromLocalFile(html).resolved(QUrl(m.captured(1))).toLocalFile();
    // Resolved against the page's URL, every encoded name, # included, leads back to the file on
    // disk.
    QCOMPARE(files, (QStringList{folder.filePath("it's me.jpg"), folder.filePath("it's me.jpg"),
                                 folder.filePath("鳥 #1.jpg"), folder.filePath("鳥 #1.jpg")}));
}

void HtmlExportTest::measuresPicturesFromTheirHeaders()
{
    auto &[browser, dialogs, w] = *session;
    // A picture whose header is whole but whose pixels are cut off is sized
    // by its header all the same.
    const QDir folder(dir().path());
    writePicture(folder.filePath("whole.bmp"), QSize(300, 300));
    writePicture(folder.filePath("cut.bmp"), QSize(640, 480));
    QFile cut(folder.filePath("cut.bmp"));
    // Resizing a closed QFile truncates the file by its path. 200 bytes keep the BMP header and
    // drop most pixels.
    QVERIFY(cut.resize(200));
    const QString book = writeBirdBook(folder, {recordLine(1, "c", "whole.bmp", "一"), recordLine(2, "c", "cut.bmp", "二")});
    const QString html = folder.filePath("page.html");
    listBook(w, dialogs, book);
    setTitle(w, kTitle);
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    const QString page = cp932::decode(readFile(html)).text;
    QVERIFY(page.contains("<IMG src='whole.bmp'BORDER=0 height= 200 width= 200>"));
    // The cut picture is given the same size a whole 640 by 480 picture gets.
    QVERIFY(page.contains("<IMG src='cut.bmp'BORDER=0 height= 150.3106 width= 200>"));
}

void HtmlExportTest::reportsAFailedWrite_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("read-only page") << true;
    QTest::newRow("read-only folder") << false;
}

void HtmlExportTest::reportsAFailedWrite()
{
    QFETCH(bool, fileExists);
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    const QString locked = dir().filePath("locked");
    QVERIFY(QDir().mkpath(locked));
    // One row writes over a read-only page in the test folder; the other writes a new page in a
    // folder without write permission.
    const QString html = fileExists ? dir().filePath("page.html") : QDir(locked).filePath("page.html");
    if (fileExists) {
        writeFile(html, "old page");
        QFile::setPermissions(html, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    } else {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                          | QFileDevice::ExeUser);
    }
    dialogs.choose(html);
    // Only the existing page brings the overwrite question; Yes lets the write be tried.
    if (fileExists)
        dialogs.press(QMessageBox::Yes);
    // Ok closes the warning that the write failed.
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    // Write permission comes back before the checks, so a failing check, which leaves the slot,
    // still leaves a folder the QTemporaryDir can remove.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const SeenDialog &told = dialogs.seen.last();
    QCOMPARE(told.title, QStringLiteral("HTML書出し"));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.startsWith(QStringLiteral("HTMLファイルを書き出せませんでした。\n") + QDir::toNativeSeparators(html)),
             qPrintable(told.text));
    // The read-only page keeps its old bytes, and the locked folder is expected to hold no page,
    // read back as empty.
    QCOMPARE(readFile(html), fileExists ? QByteArray("old page") : QByteArray());
    QVERIFY(browser->opened.isEmpty());
    QCOMPARE(w.HtmlBody, QString());
    QVERIFY(w.HtmlLaunchAllowed);
}

void HtmlExportTest::titleKeepsWhatShiftJisCannotHold()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    const QString html = dir().filePath("page.html");
    // A Japanese input method on Linux types U+301C for the wave dash; an
    // emoji has no Shift_JIS form at all.
    setTitle(w, QStringLiteral("春\u301C秋の野鳥\U0001F600"));
    // The title box holds U+FF5E in place of U+301C once it is typed, while the emoji stays as
    // typed.
    QCOMPARE(control<QLineEdit>(&w, "Text101")->text(), QStringLiteral("春\uFF5E秋の野鳥\U0001F600"));
    dialogs.choose(html);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    const QString page = cp932::decode(readFile(html)).text;
    // The emoji, U+1F600, is written as the decimal reference &#128512;, so no character of the
    // title is lost, and the browser is still opened once.
    QVERIFY2(page.contains(QStringLiteral(">春\uFF5E秋の野鳥&#128512;</font>")), qPrintable(page));
    QCOMPARE(browser->opened.size(), 1);
}

// The page goes into another folder; the book's pictures are still shown from
// the book's own folder afterwards.
void HtmlExportTest::pagesSavedElsewhereLosesNoPicture()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(2);
    // The page goes into a subfolder, away from the book and its pictures.
    QVERIFY(QDir(dir().path()).mkdir("pages"));
    dialogs.choose(dir().filePath("pages/page.html"));
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    clickListEntry(&w, "List1", 0);
    // The first record's picture is still found in the book's folder afterwards, at the size its
    // header gives.
    QVERIFY(!w.MissingPictureShown);
    QCOMPARE(w.Picture1->pixelSize(), picturefile::headerSize(dir().filePath("suzume.jpg")));
}

// A record shown before the export keeps its picture beside its fields:
// the export measures the pictures without showing any of them.
void HtmlExportTest::theShownRecordKeepsItsPictureThroughAnExport()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    // The record is shown before the export starts.
    clickListEntry(&w, "List1", 0);   // スズメ
    dialogs.choose(dir().filePath("page.html"));
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    // After the export the same record's file name, source file, size and enlarged picture are all
    // still those of suzume.jpg.
    QCOMPARE(control<QLabel>(&w, "Label7")->text(), QStringLiteral("suzume.jpg"));
    QCOMPARE(w.Picture1->sourceFile(), dir().filePath("suzume.jpg"));
    QCOMPARE(w.Picture1->pixelSize(), picturefile::headerSize(dir().filePath("suzume.jpg")));
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), w.Picture1->picture());
}

// After an export, a name clicked: the picture area, the enlarged picture
// and the print view show that record's picture; the next name clicked with
// the enlarged picture in view, and a reset of the picks, keep them together.
void HtmlExportTest::theShownRecordsPictureIsShownEverywhere()
{
    auto &[browser, dialogs, w] = *session;
    listBirds(3);
    dialogs.choose(dir().filePath("page.html"));
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    clickListEntry(&w, "List1", 0);   // スズメ
    // Checks that the file label, Picture1's source and size, and both image boxes agree on one
    // record's picture.
    const auto shownEverywhere = [&](const QString &file) {
        QCOMPARE(control<QLabel>(&w, "Label7")->text(), file);
        QCOMPARE(w.Picture1->sourceFile(), dir().filePath(file));
        QCOMPARE(w.Picture1->pixelSize(), picturefile::headerSize(dir().filePath(file)));
        QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), w.Picture1->picture());
        QCOMPARE(control<ImageBox>(&w, "Image2")->picture(), w.Picture1->picture());
    };
    clickTab(&w, "TabStrip1", 1);   // 画像拡大表示と印刷
    shownEverywhere("suzume.jpg");
    // A failed QCOMPARE returns only from the lambda, so the slot stops here itself rather than
    // run on from a failed state.
    if (QTest::currentTestFailed())
        return;
    click(&w, "Command8");   // 表示画像印刷
    // Command8 opens the print view frmGR, whose own Image1 must show the same picture.
    QCOMPARE(control<ImageBox>(w.frmGR.data(), "Image1")->picture(), w.Picture1->picture());
    clickListEntry(&w, "List1", 1);   // カモメ, the enlarged picture in view
    shownEverywhere("kamome.jpg");
    if (QTest::currentTestFailed())
        return;
    // Resetting the picks keeps カモメ shown in every place.
    click(&w, "Command10");   // ふるいわけ初期化
    shownEverywhere("kamome.jpg");
}

void HtmlExportTest::tellsWhereThePageIsWithoutBrowser()
{
    auto &[browser, dialogs, w] = *session;
    // No URL handler: the test platform has no browser to start.
    browser.reset();
    listBirds(3);
    const QString html = dir().filePath("page.html");
    dialogs.choose(html);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    // The page is written all the same; only opening it fails.
    QCOMPARE(readFile(html), pageBytes({kTrailing3}));
    const SeenDialog &told = dialogs.seen.last();
    QCOMPARE(told.title, QStringLiteral("HTML書出し"));
    QCOMPARE(told.icon, QMessageBox::Information);
    // An information message, not a warning, that ends with the page's path so the user can find
    // it.
    QVERIFY(told.text.startsWith(QStringLiteral("ブラウザを起動できませんでした。")));
    QVERIFY(told.text.endsWith(QDir::toNativeSeparators(html)));
}

void HtmlExportTest::clearButtonEmptiesTheTitle()
{
    auto &[browser, dialogs, w] = *session;
    w.show();
    showExportPage(w);
    setTitle(w, kTitle);
    // Entry 1 of the size combo box is +1.
    pickEntry(&w, "Combo101", 1);
    QCOMPARE(control<QComboBox>(&w, "Combo101")->currentText(), QStringLiteral("+1"));
    click(&w, "Option2");
    // Command102 empties the title box and Label24 but leaves the font size and the browser option
    // as they were.
    click(&w, "Command102");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(control<QLineEdit>(&w, "Text101")->text(), QString());
    QCOMPARE(control<QLabel>(&w, "Label24")->text(), QString());
    QCOMPARE(control<QComboBox>(&w, "Combo101")->currentText(), QStringLiteral("+1"));
    QVERIFY(control<QRadioButton>(&w, "Option2")->isChecked());
}

QTEST_MAIN(HtmlExportTest)
#include "html_export_test.moc"
