// Step 1: naming a book, collecting its classification items, opening it
// for correction, and saving it — new, over an existing file with a backup,
// refused, cancelled or failed.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/back_color.h"
#include "platform/event_hook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>

#include <memory>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

QString item(const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QLineEdit *box(Form2 &w, const QString &name) { return control<QLineEdit>(&w, name); }
QComboBox *combo(Form2 &w, int i) { return control<QComboBox>(&w, item("Combo1", i)); }

// Clicks into Combo1(i), types value and presses Enter.
void addValue(Form2 &w, int i, const QString &value)
{
    click(&w, item("Combo1", i));
    typeKeys(value);
    pressEnter(&w, item("Combo1", i));
}

// The two items the tests' bird book starts with.
void fillBirdItems(Form2 &w)
{
    typeText(&w, "Text1(0)", "住んでいるところ");
    addValue(w, 0, "海辺");
    addValue(w, 0, "林の中");
    typeText(&w, "Text1(1)", "大きさ");
}

const QStringList kBirdLines = classLines({"住んでいるところ,海辺,林の中,", "大きさ,"});

} // namespace

class MakeBookTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with an empty folder of its own.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void setUpShowsTheEditor();
    void savesANewBook();
    void reopensChangesAndSavesWithBackup();
    void answeringNoWritesNothing();
    void cancelledDialogWritesNothing();
    void keepsRecordsByteForByte();
    void savingOverABookKeepsItsRecords();
    void savedInAnotherFolderTheBookTakesItsPictures();
    void aPictureThatCannotGoAlongStopsTheSave();
    void nameIsChecked_data();
    void nameIsChecked();
    void bookNameFeedback_data();
    void bookNameFeedback();
    void minorValueEntry_data();
    void minorValueEntry();
    void pickingRemovesOnlyOnStep1();
    void majorNameFeedback();
    void enteringAgainEmptiesTheLists();
    void commasBecomeFullWidth_data();
    void commasBecomeFullWidth();
    void storesWhatLinuxInputMethodsTypeAsWindowsDoes();
    void typingIsNeverPicking();
    void typingReplacesTheNamePlaceholder();
    void refusesCharactersCp932CannotHold_data();
    void refusesCharactersCp932CannotHold();
    void failedWriteKeepsTheBook_data();
    void failedWriteKeepsTheBook();
    void savingIntoAMissingFolderSaysSo();
    void longTextShowsWholeWhereThePointerRests();
    void refusesABookOverTheLimit();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

// Clicking Command6(0) on a fresh window enters the Make screen; the shown and hidden lists pin
// which controls belong to Step 1, so a control moved between screens must be moved between these
// lists too.
void MakeBookTest::setUpShowsTheEditor()
{
    Form2 w;
    w.show();
    click(&w, "Command6(0)");
    QCOMPARE(w.ScreenMode, Screen::Make);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavinex3・・・図鑑を作る(Step 1)"));
    QCOMPARE(control<QGroupBox>(&w, "Frame1")->title(), QStringLiteral("分類項目作成"));
    QCOMPARE(caption(&w, "Command3"), captions::save());
    QCOMPARE(caption(&w, "Command4"), QStringLiteral("図鑑の修正"));
    for (const char *shown : {"Command3", "Command4", "Text2", "Label2", "Frame1", "Label22", "Image6"})
        QVERIFY2(control<QWidget>(&w, shown)->isVisible(), shown);
    for (const char *hidden : {"Command5", "Command1", "Command2", "List1", "Text4", "Text7", "Text8", "Label6",
                               "Label18", "Image7", "Image8", "Command6(0)", "Command12", "Label12"})
        QVERIFY2(!control<QWidget>(&w, hidden)->isVisible(), hidden);
    QVERIFY(control<QWidget>(&w, "Text2")->isEnabled());
    QVERIFY(control<QWidget>(&w, "Command4")->isEnabled());
    // There are ten item rows, Text1(0..9) each with Combo1 of the same index, and every one
    // starts enabled and green, the colour an empty field carries throughout these tests.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(box(w, item("Text1", i))->isEnabled());
        QCOMPARE(colors::backColor(box(w, item("Text1", i))), colors::kGreen);
        QCOMPARE(colors::backColor(combo(w, i)), colors::kGreen);
    }
    QCOMPARE(colors::backColor(box(w, "Text2")), colors::kGreen);
    // Merely entering Step 1 must not mark the book as changed.
    QVERIFY(!w.DirtyFlag);
}

// Saves a fresh book: the dialog's title, suggested name, mode and filter are checked, then the
// bytes written and how the window resets after a successful save.
void MakeBookTest::savesANewBook()
{
    // Answers are queued before the click that raises the dialogs, and seen keeps each dialog in
    // the order it appeared, so seen.at(0) here is the save dialog.
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    fillBirdItems(w);
    QVERIFY(w.DirtyFlag);
    // Typed without an extension: the book file gets ".tvx".
    dialogs.choose(dir->filePath("野鳥図鑑"));
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);

    const SeenDialog &asked = dialogs.seen.at(0);
    QCOMPARE(asked.title, QStringLiteral("図鑑の保管場所"));
    // The suggested name is the book name with 図鑑 appended: 野鳥 gives 野鳥図鑑; compare
    // reopensChangesAndSavesWithBackup, where a name already ending in 図鑑 is left alone.
    QCOMPARE(asked.text, QStringLiteral("野鳥図鑑"));
    QVERIFY(asked.save);
    QCOMPARE(asked.filters, QStringList{"図鑑ファイル(*.tvx) (*.tvx)"});

    const QString path = dir->filePath("野鳥図鑑.tvx");
    QCOMPARE(readFile(path), bookBytes(kBirdLines));
    // The last line of the book has no line break after it, so a writer that ends every line with
    // CRLF would fail here.
    QVERIFY(!readFile(path).endsWith("\r\n"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"野鳥図鑑.tvx"});   // no backup
    QCOMPARE(w.book.path(), path);
    QVERIFY(!w.DirtyFlag);
    // After a successful save the save button shows the registered caption on the plain button
    // face, the correction button takes the next-step colour, and Text2 is emptied and turns green
    // again.
    QCOMPARE(caption(&w, "Command3"), captions::registered());
    QCOMPARE(colors::backColor(control<QWidget>(&w, "Command3")), colors::buttonFace());
    QCOMPARE(colors::backColor(control<QWidget>(&w, "Command4")), colors::kNextButton);
    QCOMPARE(control<QLabel>(&w, "Label18")->text(), QStringLiteral("画像の登録が完了しました。"));
    QCOMPARE(box(w, "Text2")->text(), QString());
    QCOMPARE(colors::backColor(box(w, "Text2")), colors::kGreen);
}

// The whole round: a book made, the program closed, the book opened again
// on the Step 1 screen, changed and saved over itself with a backup.
void MakeBookTest::reopensChangesAndSavesWithBackup()
{
    const QString path = dir->filePath("野鳥図鑑.tvx");
    DialogAnswerer dialogs;
    {
        Form2 first;
        first.show();
        chooseMenu(&first, "zmk");
        typeText(&first, "Text2", "野鳥図鑑");
        fillBirdItems(first);
        dialogs.choose(path);
        click(&first, "Command3");
        VERIFY_DIALOGS(dialogs);
    }
    const QByteArray before = readFile(path);
    QCOMPARE(before, bookBytes(kBirdLines));

    Form2 w;
    w.show();
    click(&w, "Command6(0)");
    dialogs.choose(path);
    // Command4 asks for a book through the queued file choice and fills the Step 1 fields from it.
    click(&w, "Command4");
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥図鑑"));
    QCOMPARE(box(w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"海辺", "林の中"}));
    // Item 1 was saved with a name but no values, so its box is white; item 2 was never named, so
    // it stays green.
    QCOMPARE(colors::backColor(box(w, "Text1(1)")), colors::kWhite);
    QCOMPARE(colors::backColor(box(w, "Text1(2)")), colors::kGreen);
    QVERIFY(w.DirtyFlag);   // opening puts the name into Text2
    QCOMPARE(caption(&w, "Command3"), captions::save());

    // The added values go to item 1, which is why the expected second class line grows from 大きさ,
    // to 大きさ,大きい,小さい,.
    addValue(w, 1, "大きい");
    addValue(w, 1, "小さい");
    // Three answers for one click: the save dialog's path, Yes to the overwrite question, Ok to
    // the backup notice.
    dialogs.choose(path);
    dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);

    // The same answerer served both windows, so seen holds the first save dialog at 0, the open
    // dialog at 1, and this save's dialog, question and notice at 2, 3 and 4.
    const SeenDialog &asked = dialogs.seen.at(2);
    QCOMPARE(asked.text, QStringLiteral("野鳥図鑑"));   // ends with 図鑑: nothing added
    // The save dialog opens in the folder of the book that was opened, not in a default place.
    QCOMPARE(asked.folder, dir->path());
    const SeenDialog &overwrite = dialogs.seen.at(3);
    QCOMPARE(overwrite.text, QStringLiteral("上書き保存します。よろしいですか？"));
    QCOMPARE(overwrite.title, QStringLiteral("確認メッセージ"));
    QCOMPARE(overwrite.icon, QMessageBox::Question);
    QCOMPARE(overwrite.buttons, QMessageBox::Yes | QMessageBox::No);
    const SeenDialog &done = dialogs.seen.at(4);
    QCOMPARE(done.text, QStringLiteral("バックアップを作成しました"));
    QCOMPARE(done.title, QStringLiteral("確認メッセージ"));
    QCOMPARE(done.icon, QMessageBox::Information);

    // The backup takes the book's name with BK inserted before .tvx and holds exactly the bytes
    // the book had before the overwrite.
    QCOMPARE(readFile(dir->filePath("野鳥図鑑BK.tvx")), before);
    QCOMPARE(readFile(path), bookBytes(classLines({"住んでいるところ,海辺,林の中,", "大きさ,大きい,小さい,"})));
    QVERIFY(!w.DirtyFlag);
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥図鑑"));
}

// Answering No to the overwrite question must leave the file, the backup folder and the changed
// state untouched; the window is never shown, which these flows do not need.
void MakeBookTest::answeringNoWritesNothing()
{
    const QString path = dir->filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(kBirdLines));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    dialogs.choose(path);
    click(&w, "Command4");
    // Values are added to item 2 so that there is a change to refuse.
    addValue(w, 2, "赤");
    dialogs.choose(path);
    dialogs.press(QMessageBox::No);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(path), bookBytes(kBirdLines));
    QVERIFY(!QFile::exists(dir->filePath("鳥類図鑑BK.tvx")));
    QVERIFY(w.DirtyFlag);
}

// Cancelling the save dialog leaves the window just as it was: no file, the typed name kept, the
// book still changed and the save caption unchanged.
void MakeBookTest::cancelledDialogWritesNothing()
{
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    dialogs.cancel();
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.size(), 1);   // the dialog, and no message after it
    QVERIFY(QDir(dir->path()).isEmpty());
    QVERIFY(w.DirtyFlag);
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥"));
    QCOMPARE(caption(&w, "Command3"), captions::save());
}

// Opening a book and saving it unchanged must reproduce every byte, including record lines the
// Step 1 screen never shows, the extension characters and full-width-space comments.
void MakeBookTest::keepsRecordsByteForByte()
{
    // Records as the program writes them, with characters of the NEC and
    // IBM extensions, an empty comment and empty values.
    QStringList lines = classLines({"住んでいるところ,海辺,林の中,", "大きさ,"});
    lines << recordLine(1, "①よく見る", "a.jpg", "髙いところのスズメ", {"林の中"})
          << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "大"})
          << recordLine(3, "～∥－", "c.jpg", "\u3000");
    const QString path = dir->filePath("鳥類図鑑.tvx");
    const QByteArray before = bookBytes(lines);
    writeFile(path, before);

    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    dialogs.choose(path);
    click(&w, "Command4");
    dialogs.choose(path);
    dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // Both the rewritten book and its backup must equal the original bytes, so any re-encoding or
    // trimming on the way through shows here.
    QCOMPARE(readFile(path), before);
    QCOMPARE(readFile(dir->filePath("鳥類図鑑BK.tvx")), before);
}

void MakeBookTest::savingOverABookKeepsItsRecords()
{
    // Setting the screen up again empties the record list; saving over the
    // book must still not drop the records the file holds.
    QStringList lines = classLines({"住んでいるところ,海辺,", "大きさ,"});
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ") << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺"});
    const QString path = dir->filePath("鳥類図鑑.tvx");
    const QByteArray before = bookBytes(lines);
    writeFile(path, before);

    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    dialogs.choose(path);
    click(&w, "Command4");
    // Choosing Step 1 again after opening the book empties the value lists, so the one value added
    // afterwards is all item 0 keeps; the records must still come through from the file.
    chooseMenu(&w, "zmk");
    addValue(w, 0, "林の中");
    dialogs.choose(path);
    dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // Only the first class line changes: 海辺 went with the emptied list and 林の中 is the single value
    // added, while every record line stays as before.
    lines[0] = "住んでいるところ,林の中,";
    QCOMPARE(readFile(path), bookBytes(lines));
    QCOMPARE(readFile(dir->filePath("鳥類図鑑BK.tvx")), before);
}

// Opens 鳥類図鑑.tvx of folder for correction on Step 1.
static void openForCorrection(Form2 &w, DialogAnswerer &dialogs, const QString &folder)
{
    chooseMenu(&w, "zmk");
    dialogs.choose(folder + "/鳥類図鑑.tvx");
    click(&w, "Command4");
}

// A book opened for correction and saved as a new file in another folder
// takes its records' pictures along, as registering would have copied them:
// a different picture of the same name there stays, and the record names
// its copy's free name; a record whose picture is missing stays as it is.
void MakeBookTest::savedInAnotherFolderTheBookTakesItsPictures()
{
    // home holds the book with a.jpg and b.jpg; usb already holds a different b.jpg; c.jpg exists
    // in neither, to cover a record whose picture is missing.
    QVERIFY(QDir(dir->path()).mkpath("home") && QDir(dir->path()).mkpath("usb"));
    const QString home = dir->filePath("home"), usb = dir->filePath("usb");
    writePicture(home + "/a.jpg", {40, 30});
    writePicture(home + "/b.jpg", {30, 40});
    writePicture(usb + "/b.jpg", {50, 50});
    // Kept to prove the existing b.jpg in usb is not overwritten by the copy.
    const QByteArray otherB = readFile(usb + "/b.jpg");
    QStringList lines = classLines({"住んでいるところ,海辺,林の中,"});
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ", {"林の中"}) << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺"})
          << recordLine(3, "\u3000", "c.jpg", "トビ");
    writeFile(home + "/鳥類図鑑.tvx", bookBytes(lines));

    DialogAnswerer dialogs;
    Form2 w;
    openForCorrection(w, dialogs, home);
    dialogs.choose(usb + "/鳥類図鑑.tvx");
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);

    // classLines yields ten class lines, so record 1 sits at index 10 and record 2 at index 11;
    // only record 2 changes, to name the free name b_2.jpg its copy took.
    lines[11] = recordLine(2, "\u3000", "b_2.jpg", "カモメ", {"海辺"});
    QCOMPARE(readFile(usb + "/鳥類図鑑.tvx"), bookBytes(lines));
    QCOMPARE(readFile(usb + "/a.jpg"), readFile(home + "/a.jpg"));
    QCOMPARE(readFile(usb + "/b_2.jpg"), readFile(home + "/b.jpg"));
    QCOMPARE(readFile(usb + "/b.jpg"), otherB);
    // A record whose picture is missing is saved unchanged and nothing is made up for it in the
    // new folder.
    QVERIFY(!QFile::exists(usb + "/c.jpg"));
}

// A picture that cannot be copied is reported, and no book is written that
// would name pictures its folder does not have.
void MakeBookTest::aPictureThatCannotGoAlongStopsTheSave()
{
    QVERIFY(QDir(dir->path()).mkpath("home") && QDir(dir->path()).mkpath("usb"));
    const QString home = dir->filePath("home"), usb = dir->filePath("usb");
    writePicture(home + "/a.jpg", {40, 30});
    // With only the owner write bit set the picture cannot be read, so copying it into usb fails.
    QFile::setPermissions(home + "/a.jpg", QFileDevice::WriteOwner);   // not readable
    QStringList lines = classLines({"住んでいるところ,海辺,"});
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ");
    writeFile(home + "/鳥類図鑑.tvx", bookBytes(lines));

    DialogAnswerer dialogs;
    Form2 w;
    openForCorrection(w, dialogs, home);
    dialogs.choose(usb + "/鳥類図鑑.tvx");
    // Ok answers the warning that the copy failed.
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.constLast().icon, QMessageBox::Warning);
    // The warning names the picture and the target folder on separate lines and ends by saying the
    // book was not saved.
    QVERIFY2(dialogs.seen.constLast().text.startsWith(home + "/a.jpg\nを" + usb + "\nにコピーできませんでした。"),
             qPrintable(dialogs.seen.constLast().text));
    QVERIFY(dialogs.seen.constLast().text.endsWith("図鑑は保存していません。"));
    // Nothing at all reaches usb: neither the book nor any picture, and the button still offers to
    // save.
    QCOMPARE(QDir(usb).entryList(QDir::Files), QStringList());
    QCOMPARE(caption(&w, "Command3"), captions::save());
}

// Both rows leave the name missing; they differ only in the colour the emptied box ends with, as
// the row comment says.
void MakeBookTest::nameIsChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // Emptying the placeholder runs the change handler, which turns it green.
    QTest::newRow("placeholder") << "図鑑の名前" << colors::kGreen;
    QTest::newRow("empty") << "" << colors::kNameMissing;
}

// Saving without a book name shows an information message, empties Text2, puts the focus back into
// it and writes nothing.
void MakeBookTest::nameIsChecked()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", name);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.at(0).text, QStringLiteral("図鑑の名前を入力してください"));
    QCOMPARE(dialogs.seen.at(0).title, QStringLiteral("図鑑名入力メッセージ"));
    QCOMPARE(dialogs.seen.at(0).icon, QMessageBox::Information);
    QCOMPARE(box(w, "Text2")->text(), QString());
    QCOMPARE(colors::backColor(box(w, "Text2")), colour);
    // Focus goes back to the name box so the user can type the missing name straight away.
    QCOMPARE(w.focusWidget(), box(w, "Text2"));
    QVERIFY(QDir(dir->path()).isEmpty());
}

void MakeBookTest::bookNameFeedback_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("command3");
    QTest::addColumn<bool>("dirty");
    // command3: the save button's caption afterwards, or none when the
    // button is left as it was.
    QTest::newRow("Step 1, a name") << "zmk" << "野鳥" << colors::kWhite << captions::save() << true;
    // Typing the placeholder, or emptying the box, changes neither the save button nor the changed
    // state; only a real name does.
    QTest::newRow("Step 1, placeholder") << "zmk" << "図鑑の名前" << colors::kGreen << "" << false;
    QTest::newRow("Step 1, emptied") << "zmk" << "" << colors::kGreen << "" << false;
    // On Step 2 the book opened there names it; the button then offers to
    // correct the record shown.
    QTest::newRow("Step 2, a name") << "zrg" << "野鳥" << colors::kWhite << captions::correctRecord() << false;
}

void MakeBookTest::bookNameFeedback()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QString, command3);
    QFETCH(bool, dirty);
    Form2 w;
    w.show();
    chooseMenu(&w, menu);
    auto *button = control<QPushButton>(&w, "Command3");
    const QString captionBefore = button->text();
    const QColor colourBefore = colors::backColor(button);
    // The button starts on the plain button face, which the rows whose command3 is empty expect it
    // to keep.
    QCOMPARE(colourBefore, colors::buttonFace());
    if (menu == QStringLiteral("zmk")) {
        typeText(&w, "Text2", name);
    } else {
        // On Step 2 the box takes no typing: the name is that of the book
        // opened there.
        const QString book = dir->filePath(name + QStringLiteral(".tvx"));
        // A one-item book written under the row's name, so that opening it through Command5 puts
        // that name into Text2.
        writeFile(book, bookBytes(classLines({"色,赤,"})));
        DialogAnswerer dialogs;
        dialogs.choose(book);
        click(&w, "Command5");
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(box(w, "Text2")->text(), name);
    }
    QCOMPARE(colors::backColor(box(w, "Text2")), colour);
    // An empty command3 means the caption and colour must be just as they were before; otherwise
    // the given caption and the next-step colour are expected.
    QCOMPARE(button->text(), command3.isEmpty() ? captionBefore : command3);
    QCOMPARE(colors::backColor(button), command3.isEmpty() ? colourBefore : colors::kNextButton);
    QCOMPARE(w.DirtyFlag, dirty);
}

// Enter in a combo adds what was typed as a value on Step 1 only; rows cover duplicates, empty
// input, commas and the other two screens.
void MakeBookTest::minorValueEntry_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("typed");   // each followed by Enter
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("one value") << "zmk" << QStringList{"海辺"} << QStringList{"海辺"} << colors::kWhite;
    // Duplicates are kept and entries stay in typing order, with no sorting.
    QTest::newRow("twice the same, unsorted") << "zmk" << QStringList{"林", "海", "林"} << QStringList{"林", "海", "林"}
                                              << colors::kWhite;
    // Enter on an empty edit adds no entry, so the combo stays green.
    QTest::newRow("empty field adds nothing") << "zmk" << QStringList{""} << QStringList{} << colors::kGreen;
    // A typed half-width comma becomes a full-width one, since the half-width comma separates
    // fields in the book file.
    QTest::newRow("comma typed") << "zmk" << QStringList{"赤,青"} << QStringList{"赤，青"} << colors::kWhite;
    QTest::newRow("Step 2 adds nothing") << "zrg" << QStringList{"海辺"} << QStringList{} << colors::kGreen;
    QTest::newRow("Step 3 adds nothing") << "zrs" << QStringList{"海辺"} << QStringList{} << colors::kGreen;
}

void MakeBookTest::minorValueEntry()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, entries);
    QFETCH(QColor, colour);
    Form2 w;
    w.show();
    chooseMenu(&w, menu);
    for (const QString &value : typed)
        addValue(w, 4, value);
    QCOMPARE(comboEntries(&w, "Combo1(4)"), entries);
    QCOMPARE(colors::backColor(combo(w, 4)), colour);
    // On Step 1 the edit is cleared after each value is added, ready for the next one.
    if (menu == "zmk")
        QCOMPARE(combo(w, 4)->currentText(), QString());
    // Adding values never marks the book as changed; only the name and item edits seen in other
    // tests do.
    QVERIFY(!w.DirtyFlag);   // values do not mark the book as changed
}

// On Step 1 picking an entry from the list removes it; on Step 2 the same pick only selects it.
void MakeBookTest::pickingRemovesOnlyOnStep1()
{
    const QString path = dir->filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(kBirdLines));
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    addValue(w, 3, "赤");
    addValue(w, 3, "青");
    // Nothing was searched: no message says that nothing is listed.
    pickEntry(&w, "Combo1(3)", 0);
    QCOMPARE(comboEntries(&w, "Combo1(3)"), QStringList{"青"});
    pickEntry(&w, "Combo1(3)", 0);
    QCOMPARE(comboEntries(&w, "Combo1(3)"), QStringList{});
    QCOMPARE(colors::backColor(combo(w, 3)), colors::kWhite);   // stays white

    // Step 2 opens the bird book through Command5, so Combo1(0) lists 海辺 and 林の中.
    chooseMenu(&w, "zrg");
    dialogs.choose(path);
    click(&w, "Command5");
    // Picking index 1 there selects 林の中 and leaves both entries in place.
    pickEntry(&w, "Combo1(0)", 1);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"海辺", "林の中"}));
    QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("林の中"));
}

// An item name box turns white when filled and back to green when emptied, and neither change
// marks the book as changed.
void MakeBookTest::majorNameFeedback()
{
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text1(7)", "色");
    QCOMPARE(colors::backColor(box(w, "Text1(7)")), colors::kWhite);
    typeText(&w, "Text1(7)", "");
    QCOMPARE(colors::backColor(box(w, "Text1(7)")), colors::kGreen);
    QVERIFY(!w.DirtyFlag);
}

// Choosing Step 1 again empties every value list and turns it green, but keeps the book name and
// item names already typed.
void MakeBookTest::enteringAgainEmptiesTheLists()
{
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    fillBirdItems(w);
    chooseMenu(&w, "zmk");
    QCOMPARE(comboEntries(&w, "Combo1(0)"), QStringList{});
    QCOMPARE(colors::backColor(combo(w, 0)), colors::kGreen);
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥"));
    QCOMPARE(box(w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
}

void MakeBookTest::commasBecomeFullWidth_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
}

// A half-width comma becomes full-width whether typed or pasted, both in an item name box and in a
// combo's edit; the saved line then shows the two kinds of comma apart.
void MakeBookTest::commasBecomeFullWidth()
{
    QFETCH(bool, paste);
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥図鑑");
    for (const QString name : {"Text1(0)", "Combo1(0)"}) {
        click(&w, name);
        if (paste) {
            // Pasting goes through the system clipboard and Ctrl+V, the route a user takes.
            QGuiApplication::clipboard()->setText("色,形");
            pressKey(Qt::Key_V, Qt::ControlModifier);
        } else {
            typeKeys("色,形");
        }
        QCOMPARE(name == "Text1(0)" ? box(w, name)->text() : combo(w, 0)->currentText(), QStringLiteral("色，形"));
    }
    // Enter adds the converted text as a value, so the saved line is 色，形 as item name, then 色，形 as
    // its one value, each followed by the half-width separator.
    pressEnter(&w, "Combo1(0)");
    dialogs.choose(dir->filePath("野鳥図鑑.tvx"));
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(dir->filePath("野鳥図鑑.tvx")), bookBytes(classLines({"色，形,色，形,"})));
}

// Linux input methods type U+301C for 〜 (and U+2212, U+2016, U+00A2, U+00A3,
// U+00AC, U+2014 for − ‖ ¢ £ ¬ —); the book stores the characters a Windows
// input method types, which are the ones Shift_JIS holds.
void MakeBookTest::storesWhatLinuxInputMethodsTypeAsWindowsDoes()
{
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    // The box holds U+FF5E as soon as U+301C is typed, so the conversion happens on input and not
    // only when the file is written.
    typeText(&w, "Text1(0)", "季節\u301C");
    QCOMPARE(box(w, "Text1(0)")->text(), QStringLiteral("季節\uFF5E"));
    addValue(w, 0, "春\u301C秋");
    addValue(w, 0, "\u2212\u2016\u00A2\u00A3\u00AC\u2014");
    dialogs.choose(dir->filePath("野鳥図鑑.tvx"));
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // The expected bytes are the first class line followed by nine empty item lines, each written
    // as a lone comma after CRLF, with no CRLF after the last.
    QCOMPARE(readFile(dir->filePath("野鳥図鑑.tvx")),
             QByteArray("\x8B\x47\x90\xDF\x81\x60,\x8F\x74\x81\x60\x8F\x48,\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x5C,")
                 + QByteArray("\r\n,").repeated(9));
}

// Only a pick from the open list removes a value: not Enter on a value typed
// again, not leaving the box (with an entry's spelling or another case of
// it), not the mouse wheel; typed text is never completed into an existing
// value nor given an entry's spelling.
void MakeBookTest::typingIsNeverPicking()
{
    Form2 w;
    chooseMenu(&w, "zmk");
    addValue(w, 0, "sea");
    addValue(w, 0, "forest");
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"sea", "forest"}));
    click(&w, "Combo1(0)");
    // Typing Se is not completed to the entry sea, and the case typed is kept.
    typeKeys("Se");
    QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("Se"));
    typeKeys("a");
    click(&w, "Text1(0)");   // leaves the box with a text that is an entry
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"sea", "forest"}));
    // Leaving the box with Sea neither removes sea nor changes the text to the entry's spelling.
    QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("Sea"));
    // Left with the very spelling of an entry: still no pick.
    typeText(&w, "Combo1(0)", "sea");
    click(&w, "Text1(0)");
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"sea", "forest"}));
    QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("sea"));
    // Turning the wheel over the combo in either direction does not pick, so no entry is removed.
    turnWheel(&w, "Combo1(0)", -3);
    turnWheel(&w, "Combo1(0)", 2);
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"sea", "forest"}));
    // A real pick from the list, index 1, removes forest; everything before it left both entries.
    pickEntry(&w, "Combo1(0)", 1);
    QCOMPARE(comboEntries(&w, "Combo1(0)"), QStringList{"sea"});
}

void MakeBookTest::typingReplacesTheNamePlaceholder()
{
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    // Step 1 opens with the placeholder name in Text2.
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("図鑑の名前"));
    // A click and typing replace the placeholder instead of adding to it, so the suggested file
    // name is Birds図鑑 and not the placeholder plus Birds.
    click(&w, "Text2");
    typeKeys("Birds");
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("Birds"));
    dialogs.choose(dir->filePath("Birds図鑑.tvx"));
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.value(0).text, QStringLiteral("Birds図鑑"));
    QVERIFY(QFile::exists(dir->filePath("Birds図鑑.tvx")));
}

void MakeBookTest::refusesCharactersCp932CannotHold_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("asValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    // Each row gives the item index, whether the text goes in as a value or as an item name, the
    // text, the field label the message must quote and the quoted character with its code point.
    QTest::newRow("a rare kanji in a major name") << 2 << false << "\U0002000Bの形" << "大項目 3" << "「\U0002000B」（U+2000B）";
    QTest::newRow("emoji in a value") << 0 << true << "笑顔😀" << "小項目 1" << "「😀」（U+1F600）";
}

void MakeBookTest::refusesCharactersCp932CannotHold()
{
    QFETCH(int, index);
    QFETCH(bool, asValue);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    const QString path = dir->filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(kBirdLines));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    dialogs.choose(path);
    click(&w, "Command4");
    if (asValue)
        addValue(w, index, text);
    else
        typeText(&w, item("Text1", index), text);
    dialogs.choose(path);
    dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // seen holds the open dialog at 0, the save dialog at 1 and the overwrite question at 2, so
    // the refusal comes at 3, after Yes and before anything is written; Ok answers it.
    const SeenDialog &refused = dialogs.seen.at(3);
    QVERIFY2(refused.text.contains(QStringLiteral("「%1」").arg(field)), qPrintable(refused.text));
    QVERIFY2(refused.text.contains(shown), qPrintable(refused.text));
    QCOMPARE(refused.icon, QMessageBox::Warning);
    // The refusal leaves the file untouched, makes no backup and keeps the book marked as changed.
    QCOMPARE(readFile(path), bookBytes(kBirdLines));
    QVERIFY(!QFile::exists(dir->filePath("鳥類図鑑BK.tvx")));
    QVERIFY(w.DirtyFlag);
}

void MakeBookTest::failedWriteKeepsTheBook_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("named");
    QTest::newRow("new book") << false << "野鳥図鑑.tvx";
    QTest::newRow("backup of an existing book") << true << "野鳥図鑑BK.tvx";
}

void MakeBookTest::failedWriteKeepsTheBook()
{
    QFETCH(bool, existing);
    QFETCH(QString, named);
    // The folder is left with only owner read and execute rights, so no file can be created in it.
    const QString folder = dir->filePath("read-only");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("野鳥図鑑.tvx");
    // With an existing book the save asks to overwrite and fails making the backup; without one it
    // fails making the book, and named gives the file the message must name.
    if (existing)
        writeFile(path, bookBytes(classLines({})));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    fillBirdItems(w);
    dialogs.choose(path);
    if (existing)
        dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // Write permission is given back so the temporary folder can be removed after the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const SeenDialog &failed = dialogs.seen.last();
    QVERIFY2(failed.text.contains(QDir(folder).filePath(named)), qPrintable(failed.text));
    QCOMPARE(failed.icon, QMessageBox::Warning);
    // Nothing new appears in the folder and an existing book keeps its bytes; the window keeps
    // everything typed and still offers to save.
    QCOMPARE(QDir(folder).entryList(QDir::Files), existing ? QStringList{"野鳥図鑑.tvx"} : QStringList{});
    if (existing)
        QCOMPARE(readFile(path), bookBytes(classLines({})));
    QVERIFY(w.DirtyFlag);
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥"));
    QCOMPARE(box(w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"海辺", "林の中"}));
    QCOMPARE(caption(&w, "Command3"), captions::save());
}

// A folder typed into the save dialog that does not exist is not made; the
// message says so, and nothing about an earlier file.
void MakeBookTest::savingIntoAMissingFolderSaysSo()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    fillBirdItems(w);
    const QString folder = dir->filePath("まだない");
    // The path is typed and confirmed in the dialog, naming a folder that does not exist.
    dialogs.chooseByEnter(QDir(folder).filePath("野鳥図鑑.tvx"));
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.last().text, QDir(folder).filePath("野鳥図鑑.tvx")
                                           + QStringLiteral("\nに図鑑を書き込めませんでした。（フォルダ「") + folder
                                           + QStringLiteral("」がありません）"));
    // The save must not create the missing folder.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(w.DirtyFlag);
    QCOMPARE(caption(&w, "Command3"), captions::save());
}

// A major name longer than its box shows whole as a tooltip where the
// pointer rests; one that fits shows none.
void MakeBookTest::longTextShowsWholeWhereThePointerRests()
{
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    const QString longName = QStringLiteral("住んでいるところ（見かけた季節の環境）");
    typeText(&w, "Text1(0)", longName);
    typeText(&w, "Text1(1)", QStringLiteral("大きさ"));
    // Tooltips show in the active window, as the one a person works in is.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *cut = control<QWidget>(&w, "Text1(0)");
    // The pointer rests over the long name, and QTRY_COMPARE waits until the tooltip shows it
    // whole.
    QTest::mouseMove(cut, cut->rect().center());
    QTRY_COMPARE(QToolTip::text(), longName);
    // The first tooltip is hidden and confirmed gone, so the later check cannot be satisfied by
    // it.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QWidget *fits = control<QWidget>(&w, "Text1(1)");
    bool asked = false;
    // Records whether the fitting box receives a ToolTip event at all, telling the pointer having
    // rested there apart from a tooltip being shown.
    const std::unique_ptr<EventHook> hook = std::make_unique<EventHook>(fits, [&asked](QEvent *event) {
        asked = asked || event->type() == QEvent::ToolTip;
        return false;
    });
    QTest::mouseMove(fits, fits->rect().center());
    // The pointer has rested long enough for a tooltip: the box was asked for one.
    QTRY_VERIFY(asked);
    // The box was asked for a tooltip yet none shows, because its text fits.
    QVERIFY(!QToolTip::isVisible());
}

void MakeBookTest::refusesABookOverTheLimit()
{
    QStringList lines = classLines({"色,赤,"});
    // Ten class lines plus 992 records make a book of 1002 lines, the count the refusal message
    // must contain.
    for (int k = 1; k <= 992; ++k)
        lines << recordLine(k, "c", "f.jpg", "n");
    const QString big = dir->filePath("big.tvx");
    writeFile(big, bookBytes(lines));
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    fillBirdItems(w);
    dialogs.choose(big);
    dialogs.press(QMessageBox::Ok);
    // Opening the oversized book through Command4 shows a message, answered with Ok, at seen index
    // 1 after the open dialog.
    click(&w, "Command4");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(dialogs.seen.at(1).text.contains("1002"));
    // The refused book replaces nothing: the typed name, item names and values stay as they were.
    QCOMPARE(box(w, "Text2")->text(), QStringLiteral("野鳥"));
    QCOMPARE(box(w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
    QCOMPARE(comboEntries(&w, "Combo1(0)"), (QStringList{"海辺", "林の中"}));
}

// QTEST_MAIN builds the application object and runs every private slot, calling init before each;
// the moc include supplies the meta-object code for the Q_OBJECT class defined in this source
// file.
QTEST_MAIN(MakeBookTest)
#include "make_book_test.moc"
