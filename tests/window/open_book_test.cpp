// Opening a book: the open dialog, what fills which control, the record
// list, closing the book, and the files that are refused.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/back_color.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

QStringList birdBook()
{
    // Four item lines, each one name followed by its entries: the first has three entries, 大きさ has
    // none, 色 has an empty entry between 赤 and 青, and the fourth has no comma at all, which is why
    // a name already typed in Text1(3) stays when the book is read.
    QStringList lines = classLines({"住んでいるところ,海辺,林の中,原っぱ,", "大きさ,", "色,赤,,青,", "手で書いた行"});
    // The record lines follow the item lines: the tests take birdBook().mid(10) as the records, so
    // the item lines here come out as ten lines, and record 2 has a full-width space as its second
    // field.
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ", {"林の中"})
          << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺"});
    return lines;
}


} // namespace

class OpenBookTest : public QObject {
    Q_OBJECT
private slots:
    // One temporary folder serves every test of the object; init only checks that it exists, and
    // tests that write the same book name write over the earlier file.
    void init() { QVERIFY(dir.isValid()); }
    void fillsTheControls();
    void fewerThanTenLinesGiveEmptyItems();
    void cancelledDialogChangesNothing();
    void cancelledOpenLeavesNoBookToReread();
    void listAllTwiceListsEachRecordOnce();
    void closingReturnsToStartWithoutAsking();
    void enterInTheDialogLeavesNoListOverTheWindow();
    void refusesABookOverTheLimit();
    void warnsAboutUnreadableBytes();

private:
    QTemporaryDir dir;
};

void OpenBookTest::fillsTheControls()
{
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(birdBook()));
    // Each answer is queued before the click that opens its dialog, since the dialog opens and is
    // answered inside that click.
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    // A name typed on Step 1 stays in its box on the way to Step 3.
    chooseMenu(&w, "zmk");
    typeText(&w, "Text1(3)", "前の名前");
    chooseMenu(&w, "zrs");
    QCOMPARE(control<QLineEdit>(&w, "Text1(3)")->text(), QStringLiteral("前の名前"));
    // A name is typed on Step 1 and kept on Step 3, so the book's fourth item line, which has no
    // comma, can be seen to leave it alone.
    dialogs.choose(path);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);

    const SeenDialog &asked = dialogs.seen.at(0);
    QCOMPARE(asked.title, QStringLiteral("図鑑を選ぶ"));
    QCOMPARE(asked.selectedFilter, QStringLiteral("図鑑ファイル(*.tvx) (*.tvx)"));
    QVERIFY(!asked.save);

    QCOMPARE(w.book.path(), path);
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("鳥類図鑑"));
    QCOMPARE(control<QLineEdit>(&w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
    QCOMPARE(control<QLineEdit>(&w, "Text1(1)")->text(), QStringLiteral("大きさ"));
    QCOMPARE(control<QLineEdit>(&w, "Text1(3)")->text(), QStringLiteral("前の名前"));   // no comma: kept
    // The stored item name agrees with the box, not only the text shown.
    QCOMPARE(w.majorName(3), QStringLiteral("前の名前"));
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"海辺", "林の中", "原っぱ"}));
    QCOMPARE(comboEntries(&w, "Combo1(1)"), QStringList{});
    // From 色,赤,,青, the list stops at the empty entry, so 青 is never listed.
    QCOMPARE(comboEntries(&w, "Combo1(2)"), (QStringList{"赤", ""}));   // an empty entry ends the list
    QCOMPARE(entries(w.List2), birdBook().mid(10));
    // Two record lines give 2, shown both in Label6 and Label20.
    QCOMPARE(w.book.recordsWhenOpened(), 2);
    QCOMPARE(control<QLabel>(&w, "Label6")->text(), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(&w, "Label20")->text(), QStringLiteral("2"));
    QCOMPARE(caption(&w, "Command5"), captions::closeBook());
    QCOMPARE(caption(&w, "Command3"), QStringLiteral("表示画像印刷"));
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    QVERIFY(control<QWidget>(&w, "Command10")->isVisible());
    QVERIFY(w.BookOpen);
    QCOMPARE(w.BookFolder, dir.path());
}

void OpenBookTest::fewerThanTenLinesGiveEmptyItems()
{
    const QString path = dir.filePath("short.tvx");
    // Only two item lines: Text1(0) and Text1(1) are filled, and Text1(2) to Text1(9) are emptied
    // even though they held typed text.
    writeFile(path, bookBytes({"色,赤,", "形,丸,"}));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    // Every box is filled first so that the emptying of each one can be seen.
    for (int i = 0; i < 10; ++i)
        typeText(&w, QStringLiteral("Text1(%1)").arg(i), "old");
    chooseMenu(&w, "zrs");
    QCOMPARE(control<QLineEdit>(&w, "Text1(9)")->text(), QStringLiteral("old"));
    dialogs.choose(path);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(control<QLineEdit>(&w, "Text1(1)")->text(), QStringLiteral("形"));
    QCOMPARE(control<QLineEdit>(&w, "Text1(2)")->text(), QString());
    QCOMPARE(control<QLineEdit>(&w, "Text1(9)")->text(), QString());
    QCOMPARE(w.book.recordsWhenOpened(), 0);
    QCOMPARE(control<QLabel>(&w, "Label6")->text(), QStringLiteral("0"));
    QCOMPARE(w.List2->count(), 0);
}

void OpenBookTest::cancelledDialogChangesNothing()
{
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrg");
    dialogs.cancel();
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
    QCOMPARE(colors::backColor(control<QWidget>(&w, "Command5")), colors::kNextButton);
    QCOMPARE(w.book.path(), QString());
    // A cancelled open on Step 2 still leaves BookOpen set and the record buttons working, while
    // no path is kept.
    QVERIFY(w.BookOpen);
    // Step 2 goes on as after an open all the same.
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(control<QWidget>(&w, "Command1")->isEnabled());
}

// After a book was open, a cancelled open leaves none: the reset, still on
// screen, lists nothing instead of reading the earlier book again.
void OpenBookTest::cancelledOpenLeavesNoBookToReread()
{
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(birdBook()));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.choose(path);
    click(&w, "Command5");
    // A second open is started over the book that is already open and is then cancelled, which
    // empties the path.
    chooseMenu(&w, "zrs");
    dialogs.cancel();
    click(&w, "Command5");
    QCOMPARE(w.book.path(), QString());
    // The reset is pressed after the cancel; with no path it must list nothing, not the records of
    // 鳥類図鑑.
    click(&w, "Command10");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(w.List2->count(), 0);
}

void OpenBookTest::listAllTwiceListsEachRecordOnce()
{
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(birdBook()));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    // Listing before any book is open brings up a message, which is answered here with Ok and
    // checked as the first dialog seen.
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command4");   // no book yet
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    dialogs.choose(path);
    click(&w, "Command5");
    // Listing twice replaces the list each time: List1 ends with the two names, not four.
    click(&w, "Command4");
    click(&w, "Command4");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.at(0).text, QStringLiteral("閲覧する図鑑を開いてください"));
    QCOMPARE(dialogs.seen.at(0).title, QStringLiteral("図鑑選択メッセージ"));
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "カモメ"}));
    QCOMPARE(entries(w.List3), birdBook().mid(10));
    QCOMPARE(control<QLabel>(&w, "Label21")->text(), QStringLiteral("データ総数  2"));
    QCOMPARE(caption(&w, "Command2"), captions::stop());
}

// A person types the book's path and presses Enter: the name box's
// completion list goes with the dialog, so the next click reaches its button.
void OpenBookTest::enterInTheDialogLeavesNoListOverTheWindow()
{
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(birdBook()));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.chooseByEnter(path);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(w.book.path(), path);
    // No popup, such as the file name's completion list, stays open once the dialog has closed.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    click(&w, "Command4");
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "カモメ"}));
}

void OpenBookTest::closingReturnsToStartWithoutAsking()
{
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(birdBook()));
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(path);
    click(&w, "Command5");
    // A dropped picture taken into the form: work not yet registered.
    const QString photo = dir.filePath("photo.jpg");
    writePicture(photo, QSize(40, 30));
    // Dropping a picture and clicking it sets DirtyFlag, so the close below runs with unregistered
    // work.
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    QVERIFY(w.DirtyFlag);
    // No answer is queued for this close, and the window goes straight back to the start screen.
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(w.ScreenMode, Screen::Start);
    // Nothing of the closed book's screen is left on the start screen.
    QVERIFY(!control<QWidget>(&w, "Command10")->isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Folioma  Tavinex-3  v.151.0"));
    QCOMPARE(w.List2->count(), 0);
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("図鑑の名前"));
    QCOMPARE(colors::backColor(control<QWidget>(&w, "Text2")), colors::kGreen);
}

void OpenBookTest::refusesABookOverTheLimit()
{
    const QString good = dir.filePath("鳥類図鑑.tvx");
    writeFile(good, bookBytes(birdBook()));
    // A book with no items and 992 records: 992 record lines after the ten item lines make 1002
    // lines, the number the refusal is checked to name.
    QStringList lines = classLines({});
    for (int k = 1; k <= 992; ++k)
        lines << recordLine(k, "c", "f.jpg", "n");
    const QString big = dir.filePath("big.tvx");
    writeFile(big, bookBytes(lines));

    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.choose(good);
    click(&w, "Command5");
    // The second click on Command5 closes the good book, so the refusal below cannot fall back on
    // it.
    click(&w, "Command5");   // close it
    chooseMenu(&w, "zrs");
    dialogs.choose(big);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    // value(2) is the third dialog, after the two file choices; if that dialog is missing it gives
    // an empty entry and the check fails instead of reading out of range.
    QVERIFY(dialogs.seen.value(2).text.contains("1002"));
    QCOMPARE(w.book.path(), QString());   // the good book was closed before
    QCOMPARE(w.List2->count(), 0);
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
}

void OpenBookTest::warnsAboutUnreadableBytes()
{
    const QString path = dir.filePath("bad.tvx");
    QByteArray bytes = bookBytes(birdBook());
    bytes.append("\r\n3,\xA0,c.jpg,n,,,,,,,,,,,");
    writeFile(path, bytes);
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.choose(path);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(dialogs.seen.value(1).text.contains(QStringLiteral("13 行目")));
    // The bad record is still listed, with U+FFFD in place of the byte it could not read.
    QCOMPARE(w.List2->count(), 3);
    QVERIFY(w.List2->item(2)->text().contains(QChar(0xFFFD)));
}

QTEST_MAIN(OpenBookTest)
#include "open_book_test.moc"
