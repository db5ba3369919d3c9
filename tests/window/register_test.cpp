// Step 2: images dropped on the list, taken into the entry form, registered
// as records of the open book and corrected, and everything that refuses or
// fails along the way.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/back_color.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

// Two classification items; the fixtures fill the rest up to ten item lines, so in a book built
// from these the records begin at index 10 (record k at index 9 + k).
const QStringList kItems = classLines({"住んでいるところ,海辺,林の中,原っぱ,", "大きさ,大,小,"});

// The k-th record: comment コメントk, picture pk.jpg, name 鳥k, with 海辺 and 大 as the values of the two
// items. Tests compare book bytes and Step 3 list rows against it.
QString record(int k)
{
    return recordLine(k, QStringLiteral("コメント%1").arg(k), QStringLiteral("p%1.jpg").arg(k),
                      QStringLiteral("鳥%1").arg(k), {"海辺", "大"});
}

// Item lines first, then records 1..records in order, the same layout the book file has; tests
// index into it, e.g. bookLines(5)[12] is record 3.
QStringList bookLines(int records)
{
    QStringList lines = kItems;
    for (int k = 1; k <= records; ++k)
        lines << record(k);
    return lines;
}

// Short readers for the checks below; colour goes through the same back-colour helper the window
// uses, so the green, white and file-name colours are compared as the form sets them.
QString text(Form2 &w, const char *name) { return control<QLineEdit>(&w, name)->text(); }
QString label(Form2 &w, const char *name) { return control<QLabel>(&w, name)->text(); }
QColor colour(Form2 &w, const QString &name) { return colors::backColor(control<QWidget>(&w, name)); }

} // namespace

// Step 2 cases. Each case gets new folders and a new dialog answerer from init. An answer is
// queued before the action that raises its dialog, and VERIFY_DIALOGS then checks that every
// queued answer was used.
class RegisterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void setUpShowsTheEntryForm();
    void dropListsImagesInOrder();
    void dropIsRefused_data();
    void dropIsRefused();
    void dropWithoutFilesOnlyEmptiesTheForm();
    void takingProposesTheNextNumber();
    void registersANewRecord();
    void sameNameFromTwoFolders();
    void correctsARecord();
    void correctionNamesOnlyAPictureInTheFolder();
    void editRightAfterRegisteringIsACorrection_data();
    void editRightAfterRegisteringIsACorrection();
    void addsPicturesChosenInADialog();
    void goesToARecordByItsNumber();
    void actionButtonWorksOnTheNextScreen();
    void steppingStopsAtTheEnds();
    void steppingWorksAfterAnotherBook();
    void fitRecordPicture_data();
    void fitRecordPicture();
    void largePhotoIsDecodedAtShownSize();
    void failedAppendKeepsTheRecord();
    void bookNotEndingAsWrittenIsWrittenWhole_data();
    void bookNotEndingAsWrittenIsWrittenWhole();
    void unreadableBookTakesNoRecord();
    void failedCopyRegistersNothing();
    void refusesARecord_data();
    void refusesARecord();
    void unreadablePictureStaysListed_data();
    void unreadablePictureStaysListed();
    void noBookOpenAsksForOne();
    void nothingTakenNothingRegistered();
    void commasBecomeFullWidth_data();
    void commasBecomeFullWidth();
    void listEditModeRemovesOnlyTheFile();
    void listEditModeOnStep3RemovesTheRecordEntry();
    void fivePhotosFromStep1ToReopening();

private:
    // Writes a book with the given number of records, each with its picture
    // beside it, and returns its path.
    QString makeBook(int records);
    // Opens the book on the Step 2 screen.
    void open(Form2 &w, const QString &path);
    // A picture in a folder outside the book's.
    QString photo(const QString &name, QSize size = {40, 30});
    // Picks an entry; with nothing in List1 the pick also says that nothing is listed.
    void pick(Form2 &w, int item, int row);

    // Recreated in init, so each case starts with empty book and photos folders and no files left
    // by the case before.
    std::unique_ptr<QTemporaryDir> dir;
    // Collects every dialog seen in `seen`, which the checks read after VERIFY_DIALOGS.
    std::unique_ptr<DialogAnswerer> dialogs;
};

// Runs before each case: a fresh temporary folder, its two subfolders, and an answerer with
// nothing queued and nothing seen.
void RegisterTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("book"));
    QVERIFY(QDir(dir->path()).mkpath("photos"));
    dialogs = std::make_unique<DialogAnswerer>();
}

QString RegisterTest::makeBook(int records)
{
    // Every case that uses makeBook writes to this same path, so a second call in one case would
    // overwrite the first book.
    const QString path = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(path, bookBytes(bookLines(records)));
    // Only the first ten records get a picture, which keeps the 991-record book cheap. Widths are
    // 20 + k, so record 3's picture is 23 x 20, the size correctsARecord reads back.
    for (int k = 1; k <= qMin(records, 10); ++k)
        writePicture(dir->filePath(QStringLiteral("book/p%1.jpg").arg(k)), QSize(20 + k, 20));
    return path;
}

// Mirrors what a person does: Step 2 from the menu, the file queued for the open dialog, then
// Command5 (図鑑を開く) to raise that dialog.
void RegisterTest::open(Form2 &w, const QString &path)
{
    w.show();
    chooseMenu(&w, "zrg");
    dialogs->choose(path);
    click(&w, "Command5");
}

// mkpath on the file's own folder lets names such as "x/IMG_0001.JPG" create subfolders of photos.
QString RegisterTest::photo(const QString &name, QSize size)
{
    const QString path = dir->filePath("photos/" + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    writePicture(path, size);
    return path;
}

// Combo1(item) is the value box of classification item number item; row counts from 0 in that
// item's value list, so pick(w, 0, 1) chooses 林の中.
void RegisterTest::pick(Form2 &w, int item, int row)
{
    pickEntry(&w, QStringLiteral("Combo1(%1)").arg(item), row);
}

// Command6(1) on the start screen leads to Step 2 directly, without the menu, and this case checks
// the screen it sets up.
void RegisterTest::setUpShowsTheEntryForm()
{
    Form2 w;
    w.show();
    click(&w, "Command6(1)");
    QCOMPARE(w.ScreenMode, Screen::Register);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavinex3・・・図鑑に登録(Step 2)"));
    QCOMPARE(control<QGroupBox>(&w, "Frame1")->title(), QStringLiteral("分類項目登録"));
    QCOMPARE(caption(&w, "Command3"), QStringLiteral("登録"));
    QCOMPARE(caption(&w, "Command4"), QStringLiteral("キャンセル"));
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
    QCOMPARE(label(w, "Label6"), QStringLiteral("0"));
    QCOMPARE(label(w, "Label18"), QStringLiteral("上のリストの枠内に画像をドラッグ＆ドロップしてください。"));
    // Each name is passed as the failure text, so a failing check reports which control was wrong.
    for (const char *shown : {"List1", "Label18", "Text4", "Text7", "Text8", "Label6", "Command1", "Command2",
                              "Command5", "Image7", "Label11", "Line3"})
        QVERIFY2(control<QWidget>(&w, shown)->isVisible(), shown);
    for (const char *hidden : {"Label22", "Image6", "Image8", "Label4", "Command10", "Command12"})
        QVERIFY2(!control<QWidget>(&w, hidden)->isVisible(), hidden);
    QVERIFY(!control<QWidget>(&w, "Command4")->isEnabled());
    QVERIFY(!control<QWidget>(&w, "Text2")->isEnabled());
    QVERIFY(!control<QWidget>(&w, "Text1(0)")->isEnabled());
    QVERIFY(control<QWidget>(&w, "Command1")->isEnabled());
    for (const char *green : {"Text2", "Text4", "Text7", "Text8", "Combo1(0)", "Combo1(9)"})
        QCOMPARE(colour(w, green), colors::kGreen);
    // Image1 is placed in twips: 3800 x 2900 at left 120, the frame that fitRecordPicture's sizes
    // are fitted into.
    QCOMPARE(twips::width(control<QWidget>(&w, "Image1")), 3800);
    QCOMPARE(twips::height(control<QWidget>(&w, "Image1")), 2900);
    QCOMPARE(twips::left(control<QWidget>(&w, "Image1")), 120);
}

// None of these dropped paths is written to disk; only a and C.GIF are kept, in drop order, and
// the other two are left out.
void RegisterTest::dropListsImagesInOrder()
{
    Form2 w;
    open(w, makeBook(2));
    // Text typed before the drop is what the drop is expected to clear.
    typeText(&w, "Text4", "前のコメント");
    typeText(&w, "Combo1(0)", "海辺");
    const QString a = dir->filePath("photos/a.jpg");
    const QString c = dir->filePath("photos/C.GIF");
    dropFiles(&w, "List1", {a, dir->filePath("photos/b.txt"), c, dir->filePath("photos/d.Jpg")});
    // The entries keep the full dropped path, not just the file name.
    QCOMPARE(entries(w.List1), (QStringList{a, c}));
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    QCOMPARE(label(w, "Label18"), QStringLiteral("リストから登録する画像をクリックしてください。"));
    QCOMPARE(text(w, "Text4"), QString());
    QCOMPARE(colour(w, "Text4"), colors::kGreen);
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->currentText(), QString());
    // A second drop adds to the list, the same file again too.
    dropFiles(&w, "List1", {a});
    // The same file dropped again gets a second entry; duplicates are not merged.
    QCOMPARE(entries(w.List1), (QStringList{a, c, a}));
    VERIFY_DIALOGS(*dialogs);
}

void RegisterTest::dropIsRefused_data()
{
    // told says whether the drop is answered with a message; on Step 3 the drop is simply ignored.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("told");
    QTest::newRow("Step 2 before a book is open") << "zrg" << true;
    QTest::newRow("Step 3") << "zrs" << false;
}

void RegisterTest::dropIsRefused()
{
    QFETCH(QString, menu);
    QFETCH(bool, told);
    Form2 w;
    w.show();
    chooseMenu(&w, menu);
    // The OK answer is queued before the drop, because the message shows during the drop itself.
    if (told)
        dialogs->press(QMessageBox::Ok);
    dropFiles(&w, "List1", {photo("a.jpg")});
    VERIFY_DIALOGS(*dialogs);
    if (told) {
        QCOMPARE(dialogs->seen.at(0).text, QStringLiteral("登録する図鑑を開いてください"));
        QCOMPARE(dialogs->seen.at(0).title, QStringLiteral("メッセージ"));
        QCOMPARE(dialogs->seen.at(0).icon, QMessageBox::Information);
    }
    QCOMPARE(w.List1->count(), 0);
}

// Opening the book leaves the last record on the form. Typing into Text8 and picking a value turn
// those boxes white, so the drop can be seen to reset them to green.
void RegisterTest::dropWithoutFilesOnlyEmptiesTheForm()
{
    Form2 w;
    open(w, makeBook(2));
    typeText(&w, "Text8", "スズメ");
    pickEntry(&w, "Combo1(1)", 0);
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QStringLiteral("大"));
    QCOMPARE(colour(w, "Text8"), colors::kWhite);
    QCOMPARE(colour(w, "Combo1(1)"), colors::kWhite);
    // A drop that carries only text adds no entry, but the form is emptied all the same.
    dropText(&w, "List1", "ただの文字");
    QCOMPARE(text(w, "Text8"), QString());
    QCOMPARE(colour(w, "Text8"), colors::kGreen);
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QString());
    QCOMPARE(colour(w, "Combo1(1)"), colors::kGreen);
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QCOMPARE(w.List1->count(), 0);
    VERIFY_DIALOGS(*dialogs);
    // What was typed before the drop went with the form: the press writes nothing.
    const QByteArray before = readFile(w.book.path());
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("登録するものがありません"));
    QCOMPARE(readFile(w.book.path()), before);
}

// The number a new record gets is the record count plus one, whichever record is on the form.
void RegisterTest::takingProposesTheNextNumber()
{
    Form2 w;
    open(w, makeBook(12));
    // Opening shows the last record, so with 12 records Label6 reads 12.
    QCOMPARE(label(w, "Label6"), QStringLiteral("12"));
    const QString picture = photo("カワセミ.jpg", {64, 48});
    dropFiles(&w, "List1", {picture});
    clickListEntry(&w, "List1", 0);
    // Taking the picture removes its entry from List1 and proposes 12 + 1 = 13.
    QCOMPARE(label(w, "Label6"), QStringLiteral("13"));
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(text(w, "Text7"), QStringLiteral("カワセミ.jpg"));
    QCOMPARE(colour(w, "Text7"), colors::kFileNameFilled);
    // Text3 keeps the full source path; Text7 shows only the file name.
    QCOMPARE(control<QLineEdit>(&w, "Text3")->text(), picture);
    QCOMPARE(w.Picture1->pixelSize(), QSize(64, 48));
    QCOMPARE(label(w, "Label18"), QStringLiteral("１枚ずつ＜名前＞をつけて、\n＜新規登録＞ボタンを押してください。"));
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    QVERIFY(control<QWidget>(&w, "Command4")->isEnabled());
    QVERIFY(w.DirtyFlag);

    // Command4 (キャンセル) returns to the record that was shown before (12) and empties the picture
    // fields.
    click(&w, "Command4");
    QCOMPARE(label(w, "Label6"), QStringLiteral("12"));
    QCOMPARE(text(w, "Text7"), QString());
    QCOMPARE(colour(w, "Text7"), colors::kGreen);
    QCOMPARE(control<QLineEdit>(&w, "Text3")->text(), QString());
    QVERIFY(!w.Picture1->hasPicture());
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(!control<QWidget>(&w, "Command3")->isEnabled());
    QVERIFY(!control<QWidget>(&w, "Command4")->isEnabled());
    QCOMPARE(w.List1->count(), 0);   // the entry does not come back

    // Browsing back does not change the number a new record gets.
    click(&w, "Command1");
    // Two steps back from 12 show record 10; the next picture taken is still numbered 13, not 11.
    click(&w, "Command1");
    QCOMPARE(label(w, "Label6"), QStringLiteral("10"));
    dropFiles(&w, "List1", {picture});
    clickListEntry(&w, "List1", 0);
    QCOMPARE(label(w, "Label6"), QStringLiteral("13"));
    VERIFY_DIALOGS(*dialogs);
}

// A new record is appended to the file, and its picture is copied into the book's folder.
void RegisterTest::registersANewRecord()
{
    const QString path = makeBook(2);
    // Kept so the check below can prove the old bytes stay untouched in front of the appended
    // record.
    const QByteArray before = readFile(path);
    Form2 w;
    open(w, path);
    const QString sparrow = photo("スズメ.jpg");
    const QString gull = photo("カモメ.bmp");
    dropFiles(&w, "List1", {sparrow, gull});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "スズメ");
    typeText(&w, "Text4", "庭で");
    QCOMPARE(colour(w, "Text8"), colors::kWhite);
    // Item 0 row 1 is 林の中 and item 1 row 0 is 大; Combo1(2) stays green because item 3 has no
    // value.
    pick(w, 0, 1);
    pick(w, 1, 0);
    QCOMPARE(colour(w, "Combo1(0)"), colors::kWhite);
    QCOMPARE(colour(w, "Combo1(2)"), colors::kGreen);
    click(&w, "Command3");

    // Number 3, since the book had 2 records, then comment, picture file name, name and the item
    // values, with the unused item columns left empty.
    const QString line = "3,庭で,スズメ.jpg,スズメ,林の中,大,,,,,,,,,";
    // The existing bytes stay as they were; only CR LF plus the new line is added after them.
    QCOMPARE(readFile(path), before + "\r\n" + bookBytes({line}));
    // The picture is copied under its own name into the book's folder, next to the book file.
    QCOMPARE(readFile(dir->filePath("book/スズメ.jpg")), readFile(sparrow));
    QCOMPARE(entries(w.List2).last(), line);
    QCOMPARE(w.book.record(3), line);
    QCOMPARE(caption(&w, "Command3"), captions::registered());
    QVERIFY(!control<QWidget>(&w, "Command3")->isEnabled());
    QCOMPARE(label(w, "Label18"), QStringLiteral("画像の登録が完了しました。"));
    QVERIFY(!w.DirtyFlag);

    // The next image keeps the comment and the choices, not the name; an
    // emptied comment and name are stored as a full-width space.
    clickListEntry(&w, "List1", 0);
    // The next taken picture gets 4 and keeps the comment and values from record 3; only the name
    // is cleared.
    QCOMPARE(label(w, "Label6"), QStringLiteral("4"));
    QCOMPARE(text(w, "Text8"), QString());
    QCOMPARE(text(w, "Text4"), QStringLiteral("庭で"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->currentText(), QStringLiteral("林の中"));
    typeText(&w, "Text4", "");
    click(&w, "Command3");
    // Emptied comment and never-typed name are both written as U+3000, and the boxes show that
    // character afterwards.
    const QString second = "4,\u3000,カモメ.bmp,\u3000,林の中,大,,,,,,,,,";
    QCOMPARE(readFile(path), before + "\r\n" + bookBytes({line, second}));
    QCOMPARE(text(w, "Text4"), QStringLiteral("\u3000"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("\u3000"));
    QVERIFY(QFile::exists(dir->filePath("book/カモメ.bmp")));
    VERIFY_DIALOGS(*dialogs);
}

// Two different pictures with one file name: the second copy gets _2 before the extension, so the
// first picture in the book's folder is not overwritten.
void RegisterTest::sameNameFromTwoFolders()
{
    const QString path = makeBook(1);
    const QString first = photo("x/IMG_0001.JPG", {40, 30});
    const QString second = photo("y/IMG_0001.JPG", {30, 40});
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {first, second});
    for (int i = 0; i < 2; ++i) {
        clickListEntry(&w, "List1", 0);
        click(&w, "Command3");
    }
    QCOMPARE(text(w, "Text7"), QStringLiteral("IMG_0001_2.JPG"));
    QCOMPARE(readFile(dir->filePath("book/IMG_0001.JPG")), readFile(first));
    QCOMPARE(readFile(dir->filePath("book/IMG_0001_2.JPG")), readFile(second));

    // An image that already is the file in the book's folder is not copied.
    dropFiles(&w, "List1", {dir->filePath("book/IMG_0001.JPG")});
    clickListEntry(&w, "List1", 0);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    // Still exactly two IMG files, though three records were registered.
    QCOMPARE(QDir(dir->filePath("book")).entryList({"IMG*"}), (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"}));
    const QStringList records = entries(w.List2);
    QCOMPARE(records.size(), 4);
    QVERIFY(records.at(1).startsWith("2,\u3000,IMG_0001.JPG,"));
    QVERIFY(records.at(2).startsWith("3,\u3000,IMG_0001_2.JPG,"));
    QVERIFY(records.at(3).startsWith("4,\u3000,IMG_0001.JPG,"));
    // The whole file equals the items, the untouched record 1 and records 2 to 4 as listed in
    // List2.
    QCOMPARE(readFile(path), bookBytes(kItems + QStringList{record(1)} + records.mid(1)));
}

// A correction rewrites one record in place; the other lines stay as they were.
void RegisterTest::correctsARecord()
{
    const QString path = makeBook(5);
    Form2 w;
    open(w, path);
    click(&w, "Command1");
    click(&w, "Command1");
    // Opening shows record 5; two steps back show record 3.
    QCOMPARE(label(w, "Label6"), QStringLiteral("3"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥3"));
    QCOMPARE(text(w, "Text7"), QStringLiteral("p3.jpg"));
    // Record 3's picture was written at 20 + 3 = 23 pixels wide by makeBook.
    QCOMPARE(w.Picture1->pixelSize(), QSize(23, 20));
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->currentText(), QStringLiteral("海辺"));
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());

    typeText(&w, "Text8", "カワセミ");
    // Item 1 row 1 is 小, replacing 大.
    pick(w, 1, 1);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList expected = bookLines(5);
    // Index 12 is record 3, because ten item lines and records 1 and 2 come before it.
    expected[12] = "3,コメント3,p3.jpg,カワセミ,海辺,小,,,,,,,,,";
    QCOMPARE(readFile(path), bookBytes(expected));
    QCOMPARE(caption(&w, "Command3"), captions::registered());
    QVERIFY(!w.DirtyFlag);

    // Browsing away and back shows the corrected record.
    click(&w, "Command2");
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥4"));
    click(&w, "Command1");
    QCOMPARE(text(w, "Text8"), QStringLiteral("カワセミ"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QStringLiteral("小"));
}

void RegisterTest::editRightAfterRegisteringIsACorrection_data()
{
    // edit names the box that is changed after registering; "pick" means choosing a listed value
    // instead of typing. line is record 3 as it must stand in the file afterwards.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("line");
    QTest::newRow("name typed") << "Text8" << "3,庭で,スズメ.jpg,ニュウナイスズメ,林の中,大,,,,,,,,,";
    QTest::newRow("comment typed") << "Text4" << "3,ニュウナイスズメ,スズメ.jpg,スズメ,林の中,大,,,,,,,,,";
    // Typed into Combo1(1), the free text becomes record 3's second value, taking the place of 大.
    QTest::newRow("value typed") << "Combo1(1)" << "3,庭で,スズメ.jpg,スズメ,林の中,ニュウナイスズメ,,,,,,,,,";
    QTest::newRow("value picked") << "pick" << "3,庭で,スズメ.jpg,スズメ,林の中,小,,,,,,,,,";
}

// Right after 登録完了 the form shows the record just written: a change the
// person makes there is a correction of that record, pressable at once, and
// 修正登録 writes it.
void RegisterTest::editRightAfterRegisteringIsACorrection()
{
    QFETCH(QString, edit);
    QFETCH(QString, line);
    const QString path = makeBook(2);
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {photo("スズメ.jpg")});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "スズメ");
    typeText(&w, "Text4", "庭で");
    pick(w, 0, 1);
    pick(w, 1, 0);
    click(&w, "Command3");
    QCOMPARE(caption(&w, "Command3"), captions::registered());
    QVERIFY(!control<QWidget>(&w, "Command3")->isEnabled());

    // Either change must turn 登録完了 back into 修正登録 and enable the button while the number stays at
    // 3.
    if (edit == QLatin1String("pick"))
        pick(w, 1, 1);
    else
        typeText(&w, edit, "ニュウナイスズメ");
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    QCOMPARE(label(w, "Label6"), QStringLiteral("3"));
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    // The corrected line replaces the record just appended; the book still has only three records.
    QCOMPARE(readFile(path), bookBytes(bookLines(2) << line));
    QCOMPARE(caption(&w, "Command3"), captions::registered());
}

// A correction copies no picture, so a file name typed into it must name a
// picture in the book's folder: another name would leave the record without
// its picture.
void RegisterTest::correctionNamesOnlyAPictureInTheFolder()
{
    // makeBook(5) writes pictures p1 to p5 only, so p9.jpg names no file in the folder.
    const QString path = makeBook(5);
    const QByteArray before = readFile(path);
    Form2 w;
    open(w, path);
    click(&w, "Command1");
    click(&w, "Command1");
    typeText(&w, "Text7", "p9.jpg");
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    // The refusal names the typed file name, the book's folder and the record number, so the
    // person can see which record was kept unchanged.
    QCOMPARE(dialogs->seen.constLast().text,
             QStringLiteral("ファイル名「p9.jpg」の画像は、図鑑のフォルダ\n%1\nにありません。記録 3 は書き換えていません。")
                 .arg(QFileInfo(path).absolutePath()));
    QCOMPARE(readFile(path), before);
    // The caption stays 修正登録 so the person can change the name and press again.
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());

    // The picture of another record is in the folder: the record may name it.
    typeText(&w, "Text7", "p1.jpg");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList expected = bookLines(5);
    expected[12] = "3,コメント3,p1.jpg,鳥3,海辺,大,,,,,,,,,";
    QCOMPARE(readFile(path), bookBytes(expected));
}

// A registration and a correction leave the action button disabled; the
// next screen's action button works all the same.
void RegisterTest::actionButtonWorksOnTheNextScreen()
{
    // After the registration the action button is disabled; moving to Step 1 must enable it again,
    // or a new book could not be saved.
    Form2 w;
    open(w, makeBook(2));
    dropFiles(&w, "List1", {photo("mejiro.jpg")});
    clickListEntry(&w, "List1", 0);
    click(&w, "Command3");
    QVERIFY(!control<QWidget>(&w, "Command3")->isEnabled());
    chooseMenu(&w, "zmk");
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    typeText(&w, "Text2", "野鳥");
    const QString saved = dir->filePath("book/野鳥図鑑.tvx");
    // The save dialog answer is queued before Command3, the button that saves on Step 1.
    dialogs->choose(saved);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY(QFileInfo::exists(saved));

    // Back on Step 2 with the first book: one step back and pressing Command3 writes a correction,
    // which disables the button again before Step 3 is chosen.
    open(w, dir->filePath("book/鳥類図鑑.tvx"));
    click(&w, "Command1");
    click(&w, "Command3");
    QVERIFY(!control<QWidget>(&w, "Command3")->isEnabled());
    chooseMenu(&w, "zrs");
    // On Step 3 the same button prints the shown picture and must be enabled.
    QCOMPARE(caption(&w, "Command3"), QStringLiteral("表示画像印刷"));
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    VERIFY_DIALOGS(*dialogs);
}

// For whoever cannot drag: several pictures chosen at once in a file dialog
// wait in the list as dropped ones do.
void RegisterTest::addsPicturesChosenInADialog()
{
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    // Without an open book the dialog button only asks for one; no file dialog is shown.
    dialogs->press(QMessageBox::Ok);
    click(&w, "AddPictures");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("登録する図鑑を開いてください"));

    dialogs->choose(makeBook(2));
    click(&w, "Command5");
    // The sieve's reset would put record names among the waiting pictures.
    QVERIFY(!control<QWidget>(&w, "Command10")->isVisible());
    const QString a = photo("a.jpg"), c = photo("秋の 波.BMP");
    // The multiple choice is given as quoted paths separated by a space; one name contains a space
    // itself, so it must not be split on it.
    dialogs->choose(QStringLiteral("\"%1\" \"%2\"").arg(a, c));
    click(&w, "AddPictures");
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &asked = dialogs->seen.last();
    QCOMPARE(asked.title, QStringLiteral("登録する画像を選ぶ"));
    // An open dialog, not a save dialog, and titled for picking pictures to register.
    QVERIFY(!asked.save);
    QCOMPARE(entries(w.List1), (QStringList{a, c}));
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    // The second entry, taken, shows its file name with the space intact.
    clickListEntry(&w, "List1", 1);
    QCOMPARE(text(w, "Text7"), QStringLiteral("秋の 波.BMP"));
}

// GoToRecord is a spin box; Return moves the form to that record as stepping would.
void RegisterTest::goesToARecordByItsNumber()
{
    Form2 w;
    open(w, makeBook(5));
    typeText(&w, "GoToRecord", "2");
    pressKey(Qt::Key_Return);
    QCOMPARE(label(w, "Label6"), QStringLiteral("2"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥2"));
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    QCOMPARE(caption(&w, "Command1"), captions::back());
    QCOMPARE(caption(&w, "Command2"), captions::forward());
    // Past the last record: the last one.
    typeText(&w, "GoToRecord", "99");
    pressKey(Qt::Key_Return);
    QCOMPARE(label(w, "Label6"), QStringLiteral("5"));
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    // The stepping buttons move the number along.
    click(&w, "Command1");
    // Stepping keeps the spin box in step: from 5 one back shows 4 in both places.
    QCOMPARE(control<QSpinBox>(&w, "GoToRecord")->value(), 4);
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥4"));
    VERIFY_DIALOGS(*dialogs);
}

// Opening shows the last of 3 records, so forward is already stop.
void RegisterTest::steppingStopsAtTheEnds()
{
    Form2 w;
    open(w, makeBook(3));
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    click(&w, "Command1");
    click(&w, "Command1");
    QCOMPARE(label(w, "Label6"), QStringLiteral("1"));
    QCOMPARE(caption(&w, "Command1"), captions::stop());
    QCOMPARE(caption(&w, "Command2"), captions::forward());
    // A further back press at record 1 stays there.
    click(&w, "Command1");
    QCOMPARE(label(w, "Label6"), QStringLiteral("1"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥1"));
    // Stepping colours the classification boxes by their values.
    QCOMPARE(colour(w, "Combo1(0)"), colors::kWhite);
    QCOMPARE(colour(w, "Combo1(2)"), colors::kGreen);
    click(&w, "Command2");
    click(&w, "Command2");
    QCOMPARE(label(w, "Label6"), QStringLiteral("3"));
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    QCOMPARE(caption(&w, "Command1"), captions::back());
    click(&w, "Command2");
    QCOMPARE(label(w, "Label6"), QStringLiteral("3"));

    // A missing picture shows the not-found picture, not the last one.
    QFile::remove(dir->filePath("book/p2.jpg"));
    click(&w, "Command1");
    QCOMPARE(w.Picture1->picture(), w.Image5->picture());
    VERIFY_DIALOGS(*dialogs);
}

// Closing and opening the same book must reset stepping: it opens on record 2 again, and one back
// press reaches record 1.
void RegisterTest::steppingWorksAfterAnotherBook()
{
    const QString path = makeBook(2);
    Form2 w;
    open(w, path);
    click(&w, "Command1");
    QCOMPARE(caption(&w, "Command1"), captions::stop());
    // Command5 reads 図鑑を閉じる while a book is open, so this press closes it.
    click(&w, "Command5");   // close
    chooseMenu(&w, "zrg");
    dialogs->choose(path);
    click(&w, "Command5");
    click(&w, "Command1");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(label(w, "Label6"), QStringLiteral("1"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("鳥1"));
}

// Row names give picture plus frame in twips at 15 twips per pixel: 96 + 4 = 100 pixels is 1500
// twips, 196 + 4 = 200 pixels is 3000.
void RegisterTest::fitRecordPicture_data()
{
    // Picture1 reports the picture and a 2-pixel frame on each side, in twips.
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("shown");
    // Taller than wide: the height is set to 2900 and the width scaled by 1500 x 2900 / 3000 =
    // 1450.
    QTest::newRow("portrait 1500 x 3000") << QSize(96, 196) << QSize(1450, 2900);
    // Wider than tall: the width is set to 3800 and the height becomes 1500 x 3800 / 3000 = 1900.
    QTest::newRow("landscape 3000 x 1500") << QSize(196, 96) << QSize(3800, 1900);
    // A square is fitted by width too, so both sides become 3800 even though that passes Image1's
    // 2900 height.
    QTest::newRow("square 1500 x 1500") << QSize(96, 96) << QSize(3800, 3800);
}

void RegisterTest::fitRecordPicture()
{
    QFETCH(QSize, pixels);
    QFETCH(QSize, shown);
    Form2 w;
    // An empty book is enough; only the picture's size matters here.
    open(w, makeBook(0));
    dropFiles(&w, "List1", {photo("p.bmp", pixels)});
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    QWidget *image = control<QWidget>(&w, "Image1");
    QCOMPARE(QSize(twips::width(image), twips::height(image)), shown);
}

// A large file is decoded no larger than kShownMaxSide, while the size reported and used for
// fitting stays the file's own.
void RegisterTest::largePhotoIsDecodedAtShownSize()
{
    Form2 w;
    open(w, makeBook(0));
    dropFiles(&w, "List1", {photo("large.jpg", {3000, 2000})});
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    // The true size comes from the file; the picture held is only as large
    // as it can be shown.
    QCOMPARE(w.Picture1->pixelSize(), QSize(3000, 2000));
    QVERIFY(qMax(w.Picture1->picture().width(), w.Picture1->picture().height()) <= picturefile::kShownMaxSide);
    QWidget *image = control<QWidget>(&w, "Image1");
    // The fit uses the file's size with the frame: (2000 + 4) / (3000 + 4) x 3800 is about 2535.
    QCOMPARE(QSize(twips::width(image), twips::height(image)), QSize(3800, 2535));
}

// Registering into a read-only book fails; the record stays in the window so nothing typed is
// lost.
void RegisterTest::failedAppendKeepsTheRecord()
{
    const QString path = makeBook(2);
    const QByteArray before = readFile(path);
    // Read permission only, so the book can still be opened but not written.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {photo("スズメ.jpg"), photo("メジロ.jpg")});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "スズメ");
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &failed = dialogs->seen.last();
    QVERIFY2(failed.text.contains(path), qPrintable(failed.text));
    QCOMPARE(failed.icon, QMessageBox::Warning);

    // No values were picked, so every item column is empty; the comment is the U+3000 used for an
    // empty comment.
    const QString line = "3,\u3000,スズメ.jpg,スズメ,,,,,,,,,,,";
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(w.List2).last(), line);
    QCOMPARE(w.book.record(3), line);
    // Still dirty and offering 修正登録: the record exists in the window but not in the file.
    QVERIFY(w.DirtyFlag);
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());

    // The next image cannot simply be appended behind the missing record:
    // the whole book is written, which fails too while the file is read-only.
    clickListEntry(&w, "List1", 0);
    // The window numbers the next record 4, counting the unwritten record 3.
    QCOMPARE(label(w, "Label6"), QStringLiteral("4"));
    typeText(&w, "Text8", "メジロ");
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY2(dialogs->seen.last().text.contains(path), qPrintable(dialogs->seen.last().text));
    QCOMPARE(readFile(path), before);
    // Record 4 is kept in List2 as well, though the file still holds only the first two.
    QCOMPARE(w.List2->count(), 4);

    // Once the file can be written, "修正登録" writes the book with both.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QString second = "4,\u3000,メジロ.jpg,メジロ,,,,,,,,,,,";
    QCOMPARE(readFile(path), before + "\r\n" + bookBytes({line, second}));
    QVERIFY(!w.DirtyFlag);
}

void RegisterTest::bookNotEndingAsWrittenIsWrittenWhole_data()
{
    // Files that other programs may leave: a line end after the last line,
    // or fewer lines than the ten items. Appending CR LF + line to them
    // would add an empty record or turn the record into an item.
    QTest::addColumn<QByteArray>("file");
    // file is what lies on disk before the registration; written is the whole list of lines the
    // book must hold after it.
    QTest::addColumn<QStringList>("written");
    // The record line for an unnamed-comment スズメ with no values, numbered n.
    const auto sparrow = [](int n) { return QStringLiteral("%1,\u3000,スズメ.jpg,スズメ,,,,,,,,,,,").arg(n); };
    // A trailing CR LF after the last record: the rewrite leaves no empty line before record 3.
    QTest::newRow("line end last") << bookBytes(bookLines(2)) + "\r\n" << (bookLines(2) << sparrow(3));
    // Only three of the ten item lines: the rewrite puts back all ten and numbers the record 1.
    QTest::newRow("three lines") << bookBytes(kItems.mid(0, 3)) << (QStringList(kItems) << sparrow(1));
    // An empty file is written as ten empty items and record 1.
    QTest::newRow("empty file") << QByteArray() << (classLines({}) << sparrow(1));
}

void RegisterTest::bookNotEndingAsWrittenIsWrittenWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, written);
    const QString path = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(path, file);
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {photo("スズメ.jpg")});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "スズメ");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(path), bookBytes(written));
    QCOMPARE(caption(&w, "Command3"), captions::registered());
}

void RegisterTest::unreadableBookTakesNoRecord()
{
    // A book that could not be read still shows "図鑑を閉じる"; nothing may
    // be registered into it, or the next whole-book write would replace
    // its records.
    const QString path = makeBook(2);
    // A second, readable book, opened first so that Text2 already holds a name when the unreadable
    // one is chosen.
    const QString other = dir->filePath("book/other.tvx");
    writeFile(other, bookBytes(bookLines(1)));
    const QByteArray before = readFile(path);
    // Write permission only, so opening the book fails while the file still exists.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    Form2 w;
    // Another book first: its name stays in Text2 when the screen is set up again.
    open(w, other);
    chooseMenu(&w, "zrg");
    dialogs->choose(path);
    // OK for the message that the book could not be read.
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command5");
    QCOMPARE(caption(&w, "Command5"), captions::closeBook());
    dropFiles(&w, "List1", {photo("スズメ.jpg")});
    // OK for the request to open a book, raised by taking the picture.
    dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("登録する図鑑を開いてください"));
    // The refused entry stays in List1 to be taken later.
    QCOMPARE(w.List1->count(), 1);
    // Permissions go back before reading, or readFile could not check that the book's bytes are
    // untouched.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readFile(path), before);
}

void RegisterTest::failedCopyRegistersNothing()
{
    const QString path = makeBook(2);
    const QByteArray before = readFile(path);
    const QString folder = dir->filePath("book");
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {photo("スズメ.jpg")});
    clickListEntry(&w, "List1", 0);
    // The book's folder becomes read-only after the picture is taken, so copying the picture fails
    // at the press.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    // Restored straight after the press so the remaining checks and the temporary folder's removal
    // are not blocked by the lock.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VERIFY_DIALOGS(*dialogs);
    QVERIFY2(dialogs->seen.last().text.contains(QDir(folder).filePath("スズメ.jpg")),
             qPrintable(dialogs->seen.last().text));
    QCOMPARE(readFile(path), before);
    QCOMPARE(w.List2->count(), 2);
    QVERIFY(w.DirtyFlag);
    // Still 新規登録: the record was never added, so the press can be tried again.
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
}

void RegisterTest::refusesARecord_data()
{
    // The book's number of records, what is typed into which box and what
    // the refusal names.
    QTest::addColumn<int>("records");
    // box and text are typed before pressing; an empty box means nothing is typed and the record
    // count alone is refused.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("told");
    // With 991 records the new one would be 992nd; the refusal must mention 991.
    QTest::newRow("the 992nd record") << 991 << "" << "" << QStringList{"991"};
    // File names that reach out of the book's folder, into a sub folder, or are just "." or ".."
    // are refused and named as typed.
    QTest::newRow("parent folder") << 2 << "Text7" << "../スズメ.jpg" << QStringList{"../スズメ.jpg"};
    QTest::newRow("sub folder") << 2 << "Text7" << "sub/スズメ.jpg" << QStringList{"sub/スズメ.jpg"};
    QTest::newRow("dot dot") << 2 << "Text7" << ".." << QStringList{".."};
    QTest::newRow("dot") << 2 << "Text7" << "." << QStringList{"."};
    // U+2000B has no CP932 form; the message names the 名前 box and the character with its code
    // point.
    QTest::newRow("a character CP932 cannot hold") << 2 << "Text8" << "波\U0002000B"
                                                   << QStringList{"「名前」", "「\U0002000B」（U+2000B）"};
}

void RegisterTest::refusesARecord()
{
    QFETCH(int, records);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, told);
    const QString path = makeBook(records);
    const QByteArray before = readFile(path);
    Form2 w;
    open(w, path);
    dropFiles(&w, "List1", {photo("スズメ.jpg")});
    clickListEntry(&w, "List1", 0);
    // Taking the picture proposes records + 1, e.g. 992 for the 991-record book.
    QCOMPARE(label(w, "Label6"), QString::number(records + 1));
    if (!box.isEmpty())
        typeText(&w, box, text);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QString message = dialogs->seen.last().text;
    for (const QString &part : told)
        QVERIFY2(message.contains(part), qPrintable(message));
    QCOMPARE(readFile(path), before);
    QCOMPARE(w.List2->count(), records);
    QVERIFY(w.DirtyFlag);
    // No copy may appear where the refused names would have put it: beside the book's folder for
    // "../", in a sub folder, or in the book's folder itself.
    QVERIFY(!QFile::exists(dir->filePath("スズメ.jpg")));
    QVERIFY(!QFile::exists(dir->filePath("book/sub")));
    QVERIFY(!QFile::exists(dir->filePath("book/スズメ.jpg")));
}

void RegisterTest::unreadablePictureStaysListed_data()
{
    // entry is the dropped path under the temporary folder; reason is the cause the message must
    // give.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file missing") << "photos/gone.jpg" << "ファイルが見つかりません";
    QTest::newRow("folder missing") << "nowhere/gone.jpg" << "フォルダが見つかりません";
    // The file is there, in a folder the program may not look into.
    QTest::newRow("folder locked") << "locked/kept.jpg" << "フォルダを開く権限がありません";
    QTest::newRow("not a picture") << "photos/text.jpg" << "画像として読めません";
}

void RegisterTest::unreadablePictureStaysListed()
{
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    // A file with a picture's extension that holds plain text.
    writeFile(dir->filePath("photos/text.jpg"), "not a picture");
    const QString locked = dir->filePath("locked");
    QVERIFY(QDir().mkpath(locked));
    writePicture(locked + "/kept.jpg", QSize(40, 30));
    // No permissions at all, so the folder cannot be looked into although kept.jpg is there.
    QVERIFY(QFile::setPermissions(locked, {}));
    // Restores the folder when the case ends, even after a failed check, so the temporary folder
    // can still be removed.
    const auto unlock = qScopeGuard([&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QString path = dir->filePath(entry);
    Form2 w;
    open(w, makeBook(2));
    dropFiles(&w, "List1", {path});
    dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    const QString told = dialogs->seen.last().text;
    QVERIFY2(told.contains(path) && told.contains(reason), qPrintable(told));
    // The unreadable entry stays in List1 and nothing is taken: no file name, the number still the
    // last record's 2, and nothing to save.
    QCOMPARE(entries(w.List1), QStringList{path});
    QCOMPARE(text(w, "Text7"), QString());
    QCOMPARE(label(w, "Label6"), QStringLiteral("2"));
    QVERIFY(!w.DirtyFlag);
}

// With the name kept but the book closed, both taking a picture and registering must ask for a
// book.
void RegisterTest::noBookOpenAsksForOne()
{
    const QString path = makeBook(2);
    Form2 w;
    open(w, path);
    // Setting the screen up again keeps the name but closes the book, as
    // saving a picture from the image page does before listing it.
    chooseMenu(&w, "zrg");
    QCOMPARE(text(w, "Text2"), QStringLiteral("鳥類図鑑"));
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
    // A picture file copied in the file manager and pasted on the image page
    // waits in the list all the same.
    auto *copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(photo("スズメ.jpg"))});
    QGuiApplication::clipboard()->setMimeData(copied);
    // Command7 and tab 2 lead to the image page; the context menu's "cop" entry is queued before
    // the right click that opens the menu.
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 2);
    dialogs->chooseMenuItem("cop");
    rightClick(&w, "Image9");
    // The menu answer is used later, after the event loop runs, so this waits until every queued
    // answer has been used.
    QTRY_VERIFY2(dialogs->allAnswered(), qPrintable(dialogs->report()));
    QCOMPARE(w.List1->count(), 1);
    // Clears what was seen so far, so the count of 2 below covers only the take and the press.
    dialogs->clear();
    dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.size(), 2);   // twice the request
    for (const SeenDialog &seen : dialogs->seen) {
        QCOMPARE(seen.text, QStringLiteral("登録する図鑑を開いてください"));
        QCOMPARE(seen.title, QStringLiteral("図鑑名入力メッセージ"));
    }
    QCOMPARE(w.List1->count(), 1);
    QVERIFY(!w.DirtyFlag);
}

void RegisterTest::nothingTakenNothingRegistered()
{
    const QString path = makeBook(2);
    const QByteArray before = readFile(path);
    Form2 w;
    open(w, path);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("登録するものがありません"));
    QCOMPARE(dialogs->seen.last().title, QStringLiteral("図鑑登録メッセージ"));
    QCOMPARE(dialogs->seen.last().icon, QMessageBox::Information);
    QCOMPARE(readFile(path), before);
}

// Four boxes, each typed and pasted, eight rows in all.
void RegisterTest::commasBecomeFullWidth_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("paste");
    for (const char *box : {"Text4", "Text7", "Text8", "Combo1(2)"}) {
        QTest::addRow("%s typed", box) << box << false;
        QTest::addRow("%s pasted", box) << box << true;
    }
}

void RegisterTest::commasBecomeFullWidth()
{
    QFETCH(QString, box);
    QFETCH(bool, paste);
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    QWidget *target = control<QWidget>(&w, box);
    // A combo box's text lives in its line edit, so that edit is checked for combos and the box
    // itself otherwise.
    auto *edit = qobject_cast<QComboBox *>(target) ? qobject_cast<QComboBox *>(target)->lineEdit()
                                                   : qobject_cast<QLineEdit *>(target);
    click(&w, box);
    if (paste) {
        QGuiApplication::clipboard()->setText("a,b,");
        pressKey(Qt::Key_V, Qt::ControlModifier);
    } else {
        typeKeys("a,b,");
    }
    // Each ASCII comma becomes U+FF0C, so the book's comma-separated line keeps its columns; the
    // cursor stays after the four characters.
    QCOMPARE(edit->text(), QStringLiteral("a，b，"));
    QCOMPARE(edit->cursorPosition(), 4);
    // A pasted line break would split the record's line in the book.
    QGuiApplication::clipboard()->setText("x\r\ny\nz");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    // CR LF counts as one break: "x\r\ny\nz" becomes "x y z", each break a single space.
    QCOMPARE(edit->text(), QStringLiteral("a，b，x y z"));
    // The wave dash a Linux input method types is stored as Windows types it.
    typeText(&w, box, "春\u301C秋");
    // U+301C is stored as U+FF5E.
    QCOMPARE(edit->text(), QStringLiteral("春\uFF5E秋"));
}

// In list edit mode (LEON) on Step 2 a click only removes the waiting picture from List1; the
// book's records in List2 stay.
void RegisterTest::listEditModeRemovesOnlyTheFile()
{
    Form2 w;
    open(w, makeBook(2));
    const QString a = photo("a.jpg");
    const QString b = photo("b.jpg");
    dropFiles(&w, "List1", {a, b});
    chooseMenu(&w, "LEON");
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(entries(w.List1), QStringList{b});
    QCOMPARE(w.List2->count(), 2);
    // Label21 counts what List1 still holds after the removal.
    QCOMPARE(label(w, "Label21"), QStringLiteral("データ総数  1"));
    QCOMPARE(text(w, "Text7"), QString());
    QVERIFY(!w.DirtyFlag);
}

// On Step 3 the same click removes the row from List1 and its record from List3 together.
void RegisterTest::listEditModeOnStep3RemovesTheRecordEntry()
{
    const QString path = makeBook(3);
    Form2 w;
    w.show();
    chooseMenu(&w, "zrs");
    dialogs->choose(path);
    click(&w, "Command5");
    // Command4 on Step 3 lists every record, so List1 shows 鳥1 to 鳥3.
    click(&w, "Command4");   // list all records
    chooseMenu(&w, "LEON");
    clickListEntry(&w, "List1", 1);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(entries(w.List1), (QStringList{"鳥1", "鳥3"}));
    QCOMPARE(entries(w.List3), (QStringList{record(1), record(3)}));
    QCOMPARE(label(w, "Label21"), QStringLiteral("データ総数  2"));
}

// A user makes a book on Step 1, registers five dropped photos with names,
// comments and values, corrects one, and finds all five on opening it again.
void RegisterTest::fivePhotosFromStep1ToReopening()
{
    const QString path = dir->filePath("book/野鳥図鑑.tvx");
    const QStringList names{"スズメ", "カモメ", "カワセミ", "ツバメ", "メジロ"};
    QStringList photos;
    for (int k = 0; k < 5; ++k)
        photos << photo(QStringLiteral("bird%1.jpg").arg(k + 1), QSize(30 + k, 20));
    {
        Form2 w;
        w.show();
        chooseMenu(&w, "zmk");
        typeText(&w, "Text2", "野鳥図鑑");
        typeText(&w, "Text1(0)", "住んでいるところ");
        // Each value is typed into the open combo and entered with Enter, which adds it to that
        // item's list.
        for (const char *value : {"海辺", "林の中"}) {
            click(&w, "Combo1(0)");
            typeKeys(value);
            pressEnter(&w, "Combo1(0)");
        }
        typeText(&w, "Text1(1)", "色");
        for (const char *value : {"茶", "白", "青"}) {
            click(&w, "Combo1(1)");
            typeKeys(value);
            pressEnter(&w, "Combo1(1)");
        }
        // The save dialog answer is queued before Command3, which saves on Step 1.
        dialogs->choose(path);
        click(&w, "Command3");

        chooseMenu(&w, "zrg");
        dialogs->choose(path);
        click(&w, "Command5");
        dropFiles(&w, "List1", photos);
        for (int k = 0; k < 5; ++k) {
            clickListEntry(&w, "List1", 0);
            typeText(&w, "Text8", names.at(k));
            typeText(&w, "Text4", QStringLiteral("%1番目に見た").arg(k + 1));
            // Rows cycle as k % 2 and k % 3; record 2 (k = 1) gets 林の中 and 白, checked after
            // reopening.
            pick(w, 0, k % 2);
            pick(w, 1, k % 3);
            click(&w, "Command3");
            // Every registration must leave nothing unsaved before the next picture is taken.
            QVERIFY(!w.DirtyFlag);
        }
        // Correct the second record.
        for (int k = 0; k < 4; ++k)
            click(&w, "Command1");
        // Four steps back from 5 show record 1; one forward shows record 2, カモメ.
        click(&w, "Command2");
        QCOMPARE(text(w, "Text8"), QStringLiteral("カモメ"));
        typeText(&w, "Text8", "ウミネコ");
        click(&w, "Command3");
        VERIFY_DIALOGS(*dialogs);
    }

    const QStringList values{"海辺", "林の中"};
    const QStringList colours{"茶", "白", "青"};
    // The same two items as typed on Step 1, filled out to ten item lines.
    QStringList expected = classLines({"住んでいるところ,海辺,林の中,", "色,茶,白,青,"});
    for (int k = 0; k < 5; ++k)
        expected << recordLine(k + 1, QStringLiteral("%1番目に見た").arg(k + 1), QStringLiteral("bird%1.jpg").arg(k + 1),
                               k == 1 ? QStringLiteral("ウミネコ") : names.at(k), {values.at(k % 2), colours.at(k % 3)});
    QCOMPARE(readFile(path), bookBytes(expected));
    for (int k = 0; k < 5; ++k)
        QCOMPARE(readFile(dir->filePath(QStringLiteral("book/bird%1.jpg").arg(k + 1))), readFile(photos.at(k)));

    Form2 w;
    open(w, path);
    VERIFY_DIALOGS(*dialogs);
    // The first ten lines are items, so List2 must equal the record lines from index 10 on.
    QCOMPARE(entries(w.List2), expected.mid(10));
    QCOMPARE(label(w, "Label6"), QStringLiteral("5"));
    // Four back presses from 5 reach record 1.
    for (int k = 4; k >= 1; --k)
        click(&w, "Command1");
    QCOMPARE(text(w, "Text8"), QStringLiteral("スズメ"));
    click(&w, "Command2");
    QCOMPARE(text(w, "Text8"), QStringLiteral("ウミネコ"));
    QCOMPARE(text(w, "Text4"), QStringLiteral("2番目に見た"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->currentText(), QStringLiteral("林の中"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QStringLiteral("白"));
    // bird2.jpg was written 30 + 1 pixels wide, so its copy shows 31 x 20.
    QCOMPARE(w.Picture1->pixelSize(), QSize(31, 20));
}

QTEST_MAIN(RegisterTest)
#include "register_test.moc"
