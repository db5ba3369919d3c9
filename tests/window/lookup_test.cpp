// The Step 3 screen as the user meets it: setting it up, listing, narrowing
// the list by picks (the sieve), the reset, text search, and showing a
// record with its picture. After every step the names in List1 must be the
// names of the record lines in List3, entry for entry.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"
#include "lookup/look_up_step.h"

#include "app/state_captions.h"
#include "book/book_lines.h"
#include "platform/back_color.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

// A small bird book. The values are chosen so that each case of the sieve
// shows: 冬鳥 is in records 2 and 4, 小さい in 1, 4 and 5; 海 is a value of
// record 5, part of the value 海辺 of record 3 and of the comment of record 6;
// no record has 山; record 2's comment holds ABC.
const QStringList kItems{"住んでいるところ,海,海辺,林,原っぱ,川,山,", "大きさ,小さい,中くらい,大きい,",
                         "色,青,赤,茶,白,,", "季節,夏鳥,冬鳥,留鳥,"};
// Record k is at index k − 1; its fields are number, comment, picture file, name, then the values
// of the four items.
const QStringList kRecords{
    recordLine(1, "庭に来る", "suzume.jpg", "スズメ", {"原っぱ", "小さい", "茶", "留鳥"}),
    recordLine(2, "ABCの森で見た", "ruri.jpg", "ルリビタキ", {"林", "中くらい", "青", "冬鳥"}),
    recordLine(3, "港で見る", "kamome.jpg", "カモメ", {"海辺", "大きい", "白", "留鳥"}),
    recordLine(4, "川にいる", "kawasemi.jpg", "カワセミ", {"川", "小さい", "青", "冬鳥"}),
    recordLine(5, "岩場で鳴く", "isohiyo.bmp", "イソヒヨドリ", {"海", "小さい", "青", "留鳥"}),
    recordLine(6, "海の上を飛ぶ", "ahoudori.jpg", "アホウドリ", {"", "大きい", "白", "夏鳥"}),
};
// Must list the names of kRecords in the same order, since tests compare List1 with names() and
// with namesOfLines of List3.
const QStringList kNames{"スズメ", "ルリビタキ", "カモメ", "カワセミ", "イソヒヨドリ", "アホウドリ"};

// Combo box entries of the book: item, row.
struct Entry {
    // Object name of the value box, and the entry's index in that box's list.
    const char *combo;
    int row;
};
// Combo1(3) lists 夏鳥, 冬鳥, 留鳥, so 冬鳥 is row 1.
const Entry kWinter{"Combo1(3)", 1};   // 冬鳥
const Entry kSmall{"Combo1(1)", 0};    // 小さい
const Entry kSea{"Combo1(0)", 0};      // 海
// Combo1(0) lists 海, 海辺, 林, 原っぱ, 川, 山, so 山 is row 5; no record holds it, and the pick gives an
// empty result.
const Entry kMountain{"Combo1(0)", 5}; // 山

// The empty-result message starts with this text followed by a blank line.
const QString kNothingFound = QStringLiteral("さがすものがありません。【ふるいわけ初期化】ボタンを押してください");

// Records by their numbers, as lines or as names.
QStringList lines(std::initializer_list<int> numbers)
{
    // Numbers are 1-based record numbers, so names({2, 4}) gives ルリビタキ and カワセミ, in the order
    // asked for.
    QStringList result;
    for (int k : numbers)
        result << kRecords.at(k - 1);
    return result;
}

QStringList names(std::initializer_list<int> numbers)
{
    QStringList result;
    for (int k : numbers)
        result << kNames.at(k - 1);
    return result;
}

// The names that List1 must show for the lines in List3.
QStringList namesOfLines(const QListWidget *list3)
{
    QStringList result;
    for (const QString &line : entries(list3))
        result << booklines::splitRecordLine(line)[booklines::kName];
    return result;
}

QString labelText(QWidget *w, const char *name) { return control<QLabel>(w, name)->text(); }
QColor backColor(QWidget *w, const QString &name) { return colors::backColor(control<QWidget>(w, name)); }
// comboName(3) gives "Combo1(3)", the box of the fourth item.
QString comboName(int i) { return QStringLiteral("Combo1(%1)").arg(i); }

// A temporary folder holding a book built from kItems and the given records, plus the six picture
// files; the folder is removed with the object.
class BirdBook {
public:
    explicit BirdBook(const QStringList &records = kRecords)
    {
        // Nothing can be tested without the folder, so the run stops.
        if (!dir.isValid())
            qFatal("no temporary folder");
        path = dir.filePath("鳥類図鑑.tvx");
        // The records parameter lets tests write a book with malformed lines or with none.
        writeFile(path, bookBytes(classLines(kItems) + records));
        writePicture(dir.filePath("suzume.jpg"), {120, 90});
        writePicture(dir.filePath("ruri.jpg"), {90, 120});
        writePicture(dir.filePath("kamome.jpg"), {100, 100});
        writePicture(dir.filePath("kawasemi.jpg"), {200, 100});
        // 500 × 300 is the one picture large enough to be scaled down in the enlarged view.
        writePicture(dir.filePath("isohiyo.bmp"), {500, 300});
        writePicture(dir.filePath("ahoudori.jpg"), {60, 140});
    }
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString path;
};

// Opens the book on the Step 3 screen, entered from the menu.
void openOnLookUp(Form2 &w, DialogAnswerer &dialogs, const BirdBook &book)
{
    // Step 3 is entered through the zrs menu and the book opened with Command5; the file name is
    // queued before the click that opens the dialog.
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(book.path);
    click(&w, "Command5");
}

void pick(Form2 &w, const Entry &entry) { pickEntry(&w, entry.combo, entry.row); }

// Types text into a text box, as typeText does, and checks that it shows.
void enterText(Form2 &w, const QString &name, const QString &text)
{
    typeText(&w, name, text);
    // Checks the text arrived, so a later failure is not blamed on typing.
    QCOMPARE(control<QLineEdit>(&w, name)->text(), text);
}

void search(Form2 &w, const QString &text)
{
    enterText(w, "Text6", text);
    // Command11 runs the search on Text6's text.
    click(&w, "Command11");
}

void clickName(Form2 &w, int row) { clickListEntry(&w, "List1", row); }

} // namespace

class LookupTest : public QObject {
    Q_OBJECT
private slots:
    void setUpFromTheStartScreen();
    void setUpAgainStartsAfresh();
    void firstPickListsMatchesInFileOrder();
    void secondPickNarrowsThePreviousResult();
    void pickMatchesAnywhereInTheLine_data();
    void pickMatchesAnywhereInTheLine();
    void pickAfterListingAllLeavesNoEarlierEntry();
    void listingAllAfterPicksListsEachRecordOnce();
    void emptyResultAsksForTheReset();
    void resetReadsTheBookAgain();
    void noMessageAfterAPickOnOtherScreens_data();
    void noMessageAfterAPickOnOtherScreens();
    void typedValueIsNoPick();
    void searchAppendsMatches_data();
    void searchAppendsMatches();
    void searchTwiceListsTwice();
    void listEditModeDropsAnEntryForGood();
    void searchAfterPicksChoosesFromTheBase();
    void searchMessages();
    void clickShowsTheRecord();
    void clickSetsTheSteppingCaptions_data();
    void clickSetsTheSteppingCaptions();
    void pictureThatCannotBeShown_data();
    void pictureThatCannotBeShown();
    void startScreenGetsItsPictureBack_data();
    void startScreenGetsItsPictureBack();
    void steppingToAMissingPictureKeepsTheStartPicture();
    void enlargedPictureKeepsProportions_data();
    void enlargedPictureKeepsProportions();
    void malformedLinesNeverBreakTheLists();
    void bookWithoutRecords();
    void bookRegisteredInStep2IsLookedUp();
};

void LookupTest::setUpFromTheStartScreen()
{
    Form2 w;
    w.show();
    // Enters Step 3 from the start screen with no book open.
    click(&w, "Command6(2)");
    QCOMPARE(w.ScreenMode, Screen::LookUp);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavinex3・・・図鑑で調べる(Step 3)"));
    // No pick has been applied, and nothing is listed.
    QVERIFY(!w.lookUpStep->filterApplied());
    QCOMPARE(w.List1->count(), 0);
    for (const char *name : {"Command1", "Command2"}) {
        QVERIFY(control<QWidget>(&w, name)->isVisible());
        QVERIFY(!control<QWidget>(&w, name)->isEnabled());
    }
    QCOMPARE(caption(&w, "Command3"), QStringLiteral("表示画像印刷"));
    QCOMPARE(caption(&w, "Command4"), QStringLiteral("全ての画像の表示"));
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
    QVERIFY(control<QWidget>(&w, "Command4")->isEnabled());
    QCOMPARE(control<QGroupBox>(&w, "Frame1")->title(), QStringLiteral("分類項目選択"));
    QCOMPARE(labelText(&w, "Label6"), QStringLiteral("0"));
    QCOMPARE(labelText(&w, "Label18"),
             QStringLiteral("リストに表示される項目をクリックすると、登録画像が表示されます。'*'で全画像を表示。"));
    for (const char *shown : {"Text6", "Command11", "List1", "Label3", "Label4", "Label6", "Label7", "Label8", "Label9",
                              "Label10", "Label19", "Label18", "Image8", "Label11", "Line3", "Text2", "Frame1"})
        QVERIFY2(control<QWidget>(&w, shown)->isVisible(), shown);
    for (const char *hidden : {"Text4", "Text7", "Text8", "Command6(0)", "Command6(3)", "Command12", "Image10",
                               "Label12", "Label23", "Label25", "Label13", "Label22", "Image6", "Image7"})
        QVERIFY2(!control<QWidget>(&w, hidden)->isVisible(), hidden);
    QVERIFY(!control<QWidget>(&w, "Text2")->isEnabled());
    // All ten value boxes start green, with their text boxes disabled.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(!control<QWidget>(&w, QStringLiteral("Text1(%1)").arg(i))->isEnabled());
        QCOMPARE(backColor(&w, comboName(i)), colors::kGreen);
    }
    QCOMPARE(control<QWidget>(&w, "List1")->font().pointSize(), 14);
    // Image1's place in twips on the Step 3 screen.
    QCOMPARE(twips::rect(control<QWidget>(&w, "Image1")), QRect(120, 120, 3800, 2900));
}

void LookupTest::setUpAgainStartsAfresh()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pick(w, kWinter);
    QVERIFY(w.lookUpStep->filterApplied());
    // Choosing zrs again clears the filter, all three lists and the boxes, and restores the
    // open-book caption.
    chooseMenu(&w, "zrs");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!w.lookUpStep->filterApplied());
    QCOMPARE(w.List1->count() + w.List2->count() + w.List3->count(), 0);
    QCOMPARE(comboEntries(&w, "Combo1(0)"), QStringList{});
    QCOMPARE(control<QComboBox>(&w, "Combo1(3)")->currentText(), QString());
    QCOMPARE(caption(&w, "Command5"), captions::openBook());
}

void LookupTest::firstPickListsMatchesInFileOrder()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    QCOMPARE(w.List1->count(), 0);
    // After opening, every box offers its values with none chosen.
    for (int i = 0; i < 10; ++i)   // the values are offered, none is chosen yet
        QCOMPARE(control<QComboBox>(&w, comboName(i))->currentText(), QString());
    QCOMPARE(comboEntries(&w, "Combo1(3)"), (QStringList{"夏鳥", "冬鳥", "留鳥"}));
    pick(w, kWinter);
    VERIFY_DIALOGS(dialogs);
    QVERIFY(w.lookUpStep->filterApplied());
    QCOMPARE(entries(w.List1), names({2, 4}));
    QCOMPARE(entries(w.List3), lines({2, 4}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    // The first pick filters the whole book in List2 into List1 and List3 and leaves List2 as it
    // is.
    QCOMPARE(entries(w.List2), kRecords);   // the first pick leaves the base alone
    QCOMPARE(control<QComboBox>(&w, "Combo1(3)")->currentText(), QStringLiteral("冬鳥"));
    // Only the picked box turns kPicked; the others stay green.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(backColor(&w, comboName(i)), i == 3 ? colors::kPicked : colors::kGreen);
}

void LookupTest::secondPickNarrowsThePreviousResult()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    // Label21's count must not change when a pick narrows the list.
    const QString count = labelText(&w, "Label21");
    pick(w, kWinter);
    pick(w, kSmall);   // in records 1, 4 and 5, of which only 4 is left
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), names({4}));
    QCOMPARE(entries(w.List3), lines({4}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    // After the second pick, List2 holds the first pick's result, so 小さい (records 1, 4, 5) leaves
    // only record 4.
    QCOMPARE(entries(w.List2), lines({2, 4}));   // the base is now the first pick's result
    QCOMPARE(labelText(&w, "Label21"), count);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(backColor(&w, comboName(i)), i == 1 || i == 3 ? colors::kPicked : colors::kGreen);
}

void LookupTest::pickMatchesAnywhereInTheLine_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("found");
    // A pick matches its value as text anywhere in the line: 海 keeps record 5's value, record 3's
    // 海辺 and record 6's comment.
    QTest::newRow("海 keeps 海, 海辺 and a comment with 海") << "Combo1(0)" << 0 << names({3, 5, 6});
    QTest::newRow("海辺 alone") << "Combo1(0)" << 1 << names({3});
    QTest::newRow("a value of another item's box") << "Combo1(2)" << 0 << names({2, 4, 5});
    // Row 4 of Combo1(2) is the empty value of "色,青,赤,茶,白,,"; every record is kept.
    QTest::newRow("an empty entry keeps every record") << "Combo1(2)" << 4 << kNames;
}

void LookupTest::pickMatchesAnywhereInTheLine()
{
    QFETCH(QString, combo);
    QFETCH(int, row);
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pickEntry(&w, combo, row);
    VERIFY_DIALOGS(dialogs);
    QTEST(entries(w.List1), "found");
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::pickAfterListingAllLeavesNoEarlierEntry()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    // Command4 lists the whole book; the pick that follows replaces that list instead of adding to
    // it.
    click(&w, "Command4");
    QCOMPARE(entries(w.List1), kNames);
    pick(w, kSea);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), names({3, 5, 6}));
    QCOMPARE(entries(w.List3), lines({3, 5, 6}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::listingAllAfterPicksListsEachRecordOnce()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pick(w, kWinter);
    search(w, "スズメ");
    // The search appends スズメ after the pick's result.
    QCOMPARE(entries(w.List1), names({2, 4, 1}));
    // The base is still the whole book after one pick: listing all shows it
    // once, without what the pick and the search had listed.
    click(&w, "Command4");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), kNames);
    QCOMPARE(entries(w.List3), kRecords);
}

void LookupTest::emptyResultAsksForTheReset()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pick(w, kWinter);
    // OK answers the empty-result warning.
    dialogs.press(QMessageBox::Ok);
    pick(w, kMountain);
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &said = dialogs.seen.last();
    // A warning with only an OK button, starting with kNothingFound and a blank line.
    QVERIFY2(said.text.startsWith(kNothingFound + "\n\n"), qPrintable(said.text));
    QCOMPARE(said.title, QStringLiteral("検索結果"));
    QCOMPARE(said.icon, QMessageBox::Warning);
    QCOMPARE(said.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(w.List3->count(), 0);

    // Command10 is the reset: all six records return to List1, List2 and List3, and the boxes are
    // cleared back to green.
    click(&w, "Command10");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), kNames);
    QCOMPARE(entries(w.List3), kRecords);
    QCOMPARE(entries(w.List2), kRecords);
    QVERIFY(w.lookUpStep->filterApplied());   // the reset does not start the picks afresh
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(control<QComboBox>(&w, comboName(i))->currentText(), QString());
        QCOMPARE(backColor(&w, comboName(i)), colors::kGreen);
    }
    // The next pick chooses from all the reset listed.
    pick(w, kSmall);
    VERIFY_DIALOGS(dialogs);
    // The next pick filters the six records listed by the reset: 小さい gives 1, 4, 5.
    QCOMPARE(entries(w.List1), names({1, 4, 5}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::resetReadsTheBookAgain()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    const QString added = recordLine(7, "新しい", "tsubame.jpg", "ツバメ", {"原っぱ", "小さい", "", "夏鳥"});
    // The file is rewritten with a seventh record after the book was opened; the reset must read
    // the file again and show it.
    writeFile(book.path, bookBytes(classLines(kItems) + kRecords + QStringList{added}));
    click(&w, "Command10");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), kNames + QStringList{"ツバメ"});
    QCOMPARE(entries(w.List2), kRecords + QStringList{added});
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::noMessageAfterAPickOnOtherScreens_data()
{
    // menu enters another screen and openButton opens the book there; leftInTheBox is what
    // Combo1(0) lists after the pick.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QStringList>("leftInTheBox");
    // On Step 1 a pick of 海 removes that value from the box's list.
    QTest::newRow("Step 1: the value is removed") << "zmk" << "Command4" << QStringList{"海辺", "林", "原っぱ", "川", "山"};
    QTest::newRow("Step 2: no dropped image waits") << "zrg" << "Command5"
                                                     << QStringList{"海", "海辺", "林", "原っぱ", "川", "山"};
}

void LookupTest::noMessageAfterAPickOnOtherScreens()
{
    QFETCH(QString, menu);
    QFETCH(QString, openButton);
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, menu);
    dialogs.choose(book.path);
    click(&w, openButton);
    pick(w, kSea);
    // Nothing was searched, and the reset the message advises would replace
    // the files waiting on Step 2: no message.
    VERIFY_DIALOGS(dialogs);
    // The file dialog is the only dialog seen.
    QCOMPARE(dialogs.seen.size(), 1);
    QTEST(comboEntries(&w, "Combo1(0)"), "leftInTheBox");
    // A pick on these screens applies no filter.
    QVERIFY(!w.lookUpStep->filterApplied());
}

// A value typed into a box and entered, or left, sieves nothing; the wheel
// over a box neither.
void LookupTest::typedValueIsNoPick()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    const QStringList all = entries(w.List1);
    QVERIFY(!all.isEmpty());
    // 海 typed and entered, then focus moved to Text6, then the wheel turned over Combo1(1): none
    // of these changes List1.
    typeText(&w, comboName(0), QStringLiteral("海"));
    pressEnter(&w, comboName(0));
    click(&w, "Text6");
    turnWheel(&w, comboName(1), -1);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), all);
    QVERIFY(!w.lookUpStep->filterApplied());
    // The typed text stays in the box although it filtered nothing.
    QCOMPARE(control<QComboBox>(&w, comboName(0))->currentText(), QStringLiteral("海"));
}

void LookupTest::searchAppendsMatches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("part of a name") << "ルリ" << names({2});
    // The search is case-sensitive: abc does not find record 2's ABC.
    QTest::newRow("case counts") << "abc" << QStringList{};
    QTest::newRow("the same case") << "ABC" << names({2});
    QTest::newRow("full-width is another letter") << "ＡＢＣ" << QStringList{};
    QTest::newRow("a comment, a value, a part of a value") << "海" << names({3, 5, 6});
    // The trailing blank is searched for, and no line contains "海 ".
    QTest::newRow("a trailing blank is searched for") << "海 " << QStringList{};
    // A single asterisk, half-width or full-width, lists every record; two asterisks are searched
    // for as text and find nothing.
    QTest::newRow("asterisk") << "*" << kNames;
    QTest::newRow("full-width asterisk") << "＊" << kNames;
    QTest::newRow("two asterisks are plain text") << "**" << QStringList{};
}

void LookupTest::searchAppendsMatches()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pick(w, kWinter);
    search(w, text);
    // The matches are appended after the pick's result {2, 4}, and List2 and the picked value stay
    // unchanged.
    VERIFY_DIALOGS(dialogs);   // no match is silent
    QCOMPARE(entries(w.List1), names({2, 4}) + found);
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    QCOMPARE(entries(w.List2), kRecords);
    QCOMPARE(control<QComboBox>(&w, "Combo1(3)")->currentText(), QStringLiteral("冬鳥"));
}

void LookupTest::searchTwiceListsTwice()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    search(w, "ルリ");
    // Clicking Command11 again with the same text appends the same match a second time.
    click(&w, "Command11");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), names({2, 2}));
    QCOMPARE(entries(w.List3), lines({2, 2}));
}

// In list edit mode a click drops the entry; what is listed next follows
// from the list that is left, and a click on a name shows that name's record.
void LookupTest::listEditModeDropsAnEntryForGood()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    search(w, "*");
    // LEON turns on list edit mode; the click drops スズメ from List1 and its line from List3.
    chooseMenu(&w, "LEON");
    clickName(w, 0);
    chooseMenu(&w, "LEOFF");
    QCOMPARE(entries(w.List1), kNames.mid(1));
    QCOMPARE(namesOfLines(w.List3), kNames.mid(1));
    search(w, "ルリ");
    QCOMPARE(entries(w.List1), kNames.mid(1) + names({2}));
    // With edit mode off, row 0 is now ルリビタキ, and the click shows its record.
    clickName(w, 0);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(labelText(&w, "Label8"), kNames.at(1));
}

void LookupTest::searchAfterPicksChoosesFromTheBase()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    pick(w, kWinter);
    pick(w, kSmall);
    // After two picks List2 holds records 2 and 4, and the search looks only there, so スズメ (record
    // 1) finds nothing.
    search(w, "スズメ");   // not in the base any more
    QCOMPARE(entries(w.List1), names({4}));
    search(w, "ルリ");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), names({4, 2}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::searchMessages()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrs");
    // The search runs before any book is open; the first message asks for a book.
    enterText(w, "Text6", "ルリ");
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command11");
    dialogs.choose(book.path);
    click(&w, "Command5");
    // An empty search text gives the third message; the second dialog seen is the file dialog.
    enterText(w, "Text6", "");
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command11");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.size(), 3);
    QCOMPARE(dialogs.seen[0].text, QStringLiteral("図鑑を開いてください"));
    QCOMPARE(dialogs.seen[0].title, QStringLiteral("図鑑名入力メッセージ"));
    QCOMPARE(dialogs.seen[0].icon, QMessageBox::Information);
    QCOMPARE(dialogs.seen[2].text, QStringLiteral("左のボックスに検索文字を入れてください"));
    QCOMPARE(dialogs.seen[2].title, QStringLiteral("検索文字入力メッセージ"));
    QCOMPARE(dialogs.seen[2].icon, QMessageBox::Information);
    QCOMPARE(w.List1->count(), 0);
}

void LookupTest::clickShowsTheRecord()
{
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    clickName(w, 3);   // カワセミ, a picture 200 × 100
    VERIFY_DIALOGS(dialogs);
    // Label6 shows the record number, Label4 the comment, Label7 the file name and Label8 the
    // name.
    QCOMPARE(labelText(&w, "Label6"), QStringLiteral("4"));
    QCOMPARE(labelText(&w, "Label4"), QStringLiteral("川にいる"));
    QCOMPARE(labelText(&w, "Label7"), QStringLiteral("kawasemi.jpg"));
    QCOMPARE(labelText(&w, "Label8"), QStringLiteral("カワセミ"));
    QCOMPARE(control<QLineEdit>(&w, "Text8")->text(), QStringLiteral("カワセミ"));
    // The boxes show the record's four values; the six boxes beyond them are empty.
    const QStringList values{"川", "小さい", "青", "冬鳥", "", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(control<QComboBox>(&w, comboName(i))->currentText(), values[i]);
        QCOMPARE(backColor(&w, comboName(i)), colors::kGreen);   // a click does not recolour
    }
    const auto *image1 = control<ImageBox>(&w, "Image1");
    QCOMPARE(image1->picture().size(), QSize(200, 100));
    // Picture1 is (200 + 4) × (100 + 4) pixels; the view is 3800 wide.
    QCOMPARE(twips::width(image1), 3800);
    // 3800 × 104 / 204 = 1937.25, so the height is 1937 twips.
    QCOMPARE(twips::height(image1), qRound(104 * 15 * 3800.0 / (204 * 15)));
    QVERIFY(!w.MissingPictureShown);
}

void LookupTest::clickSetsTheSteppingCaptions_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");
    // With one name both captions read stop; the first name cannot go back and the last cannot go
    // forward.
    QTest::newRow("the only name") << "ルリ" << 0 << captions::stop() << captions::stop();
    QTest::newRow("the first name") << "*" << 0 << captions::stop() << captions::forward();
    QTest::newRow("a middle name") << "*" << 2 << captions::back() << captions::forward();
    QTest::newRow("the last name") << "*" << 5 << captions::back() << captions::stop();
}

void LookupTest::clickSetsTheSteppingCaptions()
{
    QFETCH(QString, searchText);
    QFETCH(int, row);
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    search(w, searchText);
    clickName(w, row);
    VERIFY_DIALOGS(dialogs);
    QTEST(caption(&w, "Command1"), "back");
    QTEST(caption(&w, "Command2"), "forward");
    // Label8 shows the clicked name.
    QCOMPARE(labelText(&w, "Label8"), w.List1->item(row)->text());
}

void LookupTest::pictureThatCannotBeShown_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted") << true;
    QTest::newRow("not a picture") << false;
}

void LookupTest::pictureThatCannotBeShown()
{
    QFETCH(bool, deleted);
    BirdBook book;
    if (deleted)
        QVERIFY(QFile::remove(book.file("kamome.jpg")));
    else
        writeFile(book.file("kamome.jpg"), "not a picture");
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    // Showing カワセミ first ensures that a real picture is there to be replaced.
    clickName(w, 3);   // カワセミ, shown with its picture
    clickName(w, 2);   // カモメ
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(labelText(&w, "Label8"), QStringLiteral("カモメ"));
    const QImage notFound = control<ImageBox>(&w, "Image5")->picture();
    // Never the previous record's picture under this record's name.
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), notFound);
    // Picture1 is sized to the not-found picture as well, and MissingPictureShown is set.
    QCOMPARE(control<PictureBox>(&w, "Picture1")->pixelSize(), notFound.size());
    QVERIFY(w.MissingPictureShown);
}

void LookupTest::startScreenGetsItsPictureBack_data()
{
    QTest::addColumn<bool>("pictureMissing");
    QTest::newRow("the not-found picture shown") << true;
    QTest::newRow("a record's picture shown") << false;
}

void LookupTest::startScreenGetsItsPictureBack()
{
    QFETCH(bool, pictureMissing);
    BirdBook book;
    if (pictureMissing)
        QVERIFY(QFile::remove(book.file("kamome.jpg")));
    DialogAnswerer dialogs;
    Form2 w;
    // The start screen's picture, taken before any book is opened.
    const QImage startPicture = control<ImageBox>(&w, "Image1")->picture();
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    clickName(w, 2);
    QCOMPARE(w.MissingPictureShown, pictureMissing);
    QVERIFY(control<ImageBox>(&w, "Image1")->picture() != startPicture);
    // Setting the screen up again and going back shows the start screen's
    // own picture, not the picture shown at that moment.
    chooseMenu(&w, "zrs");
    // zrs sets up Step 3 again and st goes back to the start screen, which must show its own
    // picture with the flag cleared.
    chooseMenu(&w, "st");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(w.ScreenMode, Screen::Start);
    QVERIFY(!w.MissingPictureShown);
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), startPicture);
}

void LookupTest::enlargedPictureKeepsProportions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("enlarged");
    // Picture1's outer size is (pixels + 4) × 15 twips.
    QTest::newRow("wide, at its own size") << 3 << QSize(204 * 15, 104 * 15);
    // 60 + 4 by 140 + 4 pixels at 15 twips each; smaller than the view, so shown at its own size.
    QTest::newRow("tall, at its own size") << 5 << QSize(64 * 15, 144 * 15);
    // 504 × 15 = 7560 twips is too wide, so the width becomes 6100 and the height 4560 × 6100 /
    // 7560 ≈ 3679.
    QTest::newRow("wide, scaled to 6100") << 4 << QSize(6100, qRound(304 * 15 * 6100.0 / (504 * 15)));
}

void LookupTest::enlargedPictureKeepsProportions()
{
    QFETCH(int, row);
    BirdBook book;
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    clickName(w, row);
    click(&w, "Image1");   // opens the help panel on the enlarged picture
    VERIFY_DIALOGS(dialogs);
    const auto *image2 = control<ImageBox>(&w, "Image2");
    QVERIFY(image2->isVisible());
    // Image2 in the help panel shows the same picture as Picture1.
    QCOMPARE(image2->picture(), control<PictureBox>(&w, "Picture1")->picture());
    QTEST(QSize(twips::width(image2), twips::height(image2)), "enlarged");
}

void LookupTest::steppingToAMissingPictureKeepsTheStartPicture()
{
    BirdBook book;
    QVERIFY(QFile::remove(book.file("kamome.jpg")));
    DialogAnswerer dialogs;
    Form2 w;
    const QImage startPicture = control<ImageBox>(&w, "Image1")->picture();
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(book.path);
    click(&w, "Command5");
    for (int press = 0; press < 3; ++press)
        click(&w, "Command1");   // back from record 6 to カモメ, whose picture is missing
    QCOMPARE(labelText(&w, "Label6"), QStringLiteral("3"));
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), control<ImageBox>(&w, "Image5")->picture());
    // Stepping does not mark the not-found picture; setting up Step 3 must
    // still not keep it as the start screen's picture.
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    clickName(w, 2);
    QVERIFY(w.MissingPictureShown);
    chooseMenu(&w, "st");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), startPicture);
}

void LookupTest::malformedLinesNeverBreakTheLists()
{
    // Record 7 has no name field; record 8 has 冬鳥 where the first item's value belongs.
    const QString broken = QStringLiteral("7,壊れた行");
    const QString shortLine = QStringLiteral("8,短い,tsugumi.jpg,ツグミ,冬鳥,");
    BirdBook book(kRecords.mid(0, 2) + QStringList{broken, shortLine});
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    // The broken line is listed with an empty name, so List1 and List3 keep their entries aligned.
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "ルリビタキ", "", "ツグミ"}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    clickName(w, 2);
    QCOMPARE(labelText(&w, "Label6"), QStringLiteral("7"));
    QCOMPARE(labelText(&w, "Label8"), QString());
    // Record 7 has no picture field, so the not-found picture is shown.
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), control<ImageBox>(&w, "Image5")->picture());
    clickName(w, 3);
    QCOMPARE(labelText(&w, "Label8"), QStringLiteral("ツグミ"));
    // Record 8's only value goes into the first box.
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->currentText(), QStringLiteral("冬鳥"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QString());
    // ツグミ is the last name, so the forward caption reads stop.
    QCOMPARE(caption(&w, "Command2"), captions::stop());
    pick(w, kWinter);
    VERIFY_DIALOGS(dialogs);
    // The pick matches 冬鳥 anywhere in the line, so ツグミ's misplaced value still counts.
    QCOMPARE(entries(w.List1), (QStringList{"ルリビタキ", "ツグミ"}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
}

void LookupTest::bookWithoutRecords()
{
    BirdBook book(QStringList{});
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, book);
    click(&w, "Command4");
    // Label21 shows the total number of records, here zero.
    QCOMPARE(labelText(&w, "Label21"), QStringLiteral("データ総数  0"));
    search(w, "*");
    QCOMPARE(w.List1->count(), 0);
    dialogs.press(QMessageBox::Ok);
    pick(w, kSea);
    click(&w, "Command10");
    VERIFY_DIALOGS(dialogs);
    // The empty-result message is the last dialog, and all three lists are empty.
    QVERIFY(dialogs.seen.last().text.startsWith(kNothingFound + "\n\n"));
    QCOMPARE(w.List1->count() + w.List2->count() + w.List3->count(), 0);
}

void LookupTest::bookRegisteredInStep2IsLookedUp()
{
    // A book as Step 1 saves it, without records, and three photographs
    // elsewhere that Step 2 registers into it.
    QTemporaryDir dir;
    const QString path = dir.filePath("鳥類図鑑.tvx");
    writeFile(path, bookBytes(classLines(kItems)));
    QVERIFY(QDir(dir.path()).mkdir("photos"));
    struct Bird {
        QString file, name;
        QSize size;
        // Rows follow the value lists: suzume's 3, 0, 2, 2 is 原っぱ, 小さい, 茶, 留鳥, the same as its
        // record in kRecords.
        QList<int> rows;   // picked in Combo1(0) to Combo1(3)
    };
    const QList<Bird> birds{{"suzume.jpg", "スズメ", {120, 90}, {3, 0, 2, 2}},
                            {"ruri.jpg", "ルリビタキ", {90, 120}, {2, 1, 0, 1}},
                            {"kawasemi.jpg", "カワセミ", {200, 100}, {4, 0, 0, 1}}};
    QStringList photos;
    for (const Bird &bird : birds) {
        photos << dir.filePath("photos/" + bird.file);
        writePicture(photos.last(), bird.size);
    }

    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(path);
    click(&w, "Command5");
    // The three photos wait in List1 in this order.
    dropFiles(&w, "List1", photos);
    for (const Bird &bird : birds) {
        // Row 0 each time: the loop relies on each registration leaving the next photo at the top.
        clickListEntry(&w, "List1", 0);
        enterText(w, "Text8", bird.name);
        for (int i = 0; i < 4; ++i)
            pickEntry(&w, comboName(i), bird.rows[i]);
        // Command3 registers the entry; after the three, DirtyFlag is clear.
        click(&w, "Command3");
    }
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!w.DirtyFlag);

    chooseMenu(&w, "zrs");
    dialogs.choose(path);
    click(&w, "Command5");
    QCOMPARE(w.List2->count(), 3);
    // Registration numbers the records 1 to 3 in order and writes a full-width space as the empty
    // comment.
    QCOMPARE(w.List2->item(2)->text(),
             recordLine(3, QStringLiteral("\u3000"), "kawasemi.jpg", "カワセミ", {"川", "小さい", "青", "冬鳥"}));
    pick(w, kWinter);
    QCOMPARE(entries(w.List1), (QStringList{"ルリビタキ", "カワセミ"}));
    pick(w, kSmall);
    QCOMPARE(entries(w.List1), QStringList{"カワセミ"});
    search(w, "ルリ");
    QCOMPARE(entries(w.List1), (QStringList{"カワセミ", "ルリビタキ"}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    click(&w, "Command10");
    // The reset lists the records in file order, which is their registration order.
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "ルリビタキ", "カワセミ"}));
    QCOMPARE(entries(w.List1), namesOfLines(w.List3));
    for (int k = 0; k < 3; ++k) {
        clickName(w, k);
        QCOMPARE(labelText(&w, "Label6"), QString::number(k + 1));
        QCOMPARE(labelText(&w, "Label8"), birds[k].name);
        // Each record shows its photo at the size it was written.
        QCOMPARE(control<ImageBox>(&w, "Image1")->picture().size(), birds[k].size);
    }
    QVERIFY(!w.MissingPictureShown);
    VERIFY_DIALOGS(dialogs);
}

QTEST_MAIN(LookupTest)
#include "lookup_test.moc"
