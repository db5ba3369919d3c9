// The look-up screen as an identification key, driven as a person does:
// counts read from the open value lists, the line under the result list,
// picks taken back with their buttons, the dead-end hint, the loose search
// and the pick that looks only at its own item.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "platform/back_color.h"
#include "platform/count_delegate.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

const QStringList kItems = classLines({"住んでいるところ,海辺,林の中,原っぱ,", "大きさ,大,小,", "色,白,茶,緑,"});

QStringList bookLines()
{
    return QStringList(kItems) << recordLine(1, "\u3000", "a.jpg", "スズメ", {"林の中", "小", "茶"})
                               << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "大", "白"})
                               << recordLine(3, "\u3000", "c.jpg", "ウミネコ", {"海辺", "大", "白"})
                               << recordLine(4, "\u3000", "d.jpg", "メジロ", {"林の中", "小", "緑"})
                               << recordLine(5, "おなかが白っぽい", "e.jpg", "モズ", {"原っぱ", "", "茶"});
}

QString sieveLine(Form2 &w) { return control<QLabel>(&w, "SieveLine")->text(); }

} // namespace

class IdentificationKeyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void openListCountsEachValue();
    void pickWithTheKeyboard();
    void lineTellsListedAndBestItem();
    void pickIsTakenBack();
    void deadEndNamesThePickToTakeBack();
    void looseSearchFindsKana();
    void itemOnlyLooksAtItsItem();
    void oneOffListsRecordsMissingOnePick();
    void picksLookApartFromARecordsValues();
    void compareShowsWhatTellsThemApart();

private:
    void openBook(Form2 &w);
    // Opens the list of a value box from the keyboard, reads each entry's
    // accessible text, and closes it again.
    QStringList countsShown(Form2 &w, const QString &box);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void IdentificationKeyTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    writeFile(dir->filePath("鳥類図鑑.tvx"), bookBytes(bookLines()));
    dialogs = std::make_unique<DialogAnswerer>();
}

void IdentificationKeyTest::openBook(Form2 &w)
{
    w.show();
    chooseMenu(&w, "zrs");
    dialogs->choose(dir->filePath("鳥類図鑑.tvx"));
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
}

QStringList IdentificationKeyTest::countsShown(Form2 &w, const QString &box)
{
    auto *combo = control<QComboBox>(&w, box);
    click(&w, box);
    pressKey(Qt::Key_F4);
    QAbstractItemView *view = combo->view();
    [&] { QTRY_VERIFY(view->isVisible()); }();
    QStringList shown;
    for (int row = 0; row < combo->count(); ++row)
        shown << view->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
    pressKey(Qt::Key_Escape);
    [&] { QTRY_VERIFY(!view->isVisible()); }();
    return shown;
}

// The counts are of the records the next pick chooses from: the whole book
// first, the listed ones after a pick; the entry's own text stays the value.
void IdentificationKeyTest::openListCountsEachValue()
{
    Form2 w;
    openBook(w);
    QCOMPARE(countsShown(w, "Combo1(0)"), (QStringList{"海辺（2件）", "林の中（2件）", "原っぱ（1件）"}));
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "メジロ"}));
    QCOMPARE(countsShown(w, "Combo1(1)"), (QStringList{"大（0件）", "小（2件）"}));
    auto *sizes = control<QComboBox>(&w, "Combo1(1)");
    QCOMPARE(sizes->itemText(1), QStringLiteral("小"));
    QCOMPARE(sizes->itemData(0, countdelegate::kCountRole).toInt(), 0);
    QVERIFY(!sizes->itemData(0, countdelegate::kKeepsAllRole).toBool());
    QVERIFY(sizes->itemData(1, countdelegate::kKeepsAllRole).toBool());   // changes nothing
    // A value that keeps none can still be picked.
    dialogs->press(QMessageBox::Ok);
    pickEntry(&w, "Combo1(1)", 0);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(w.List1->count(), 0);
}

// The open list picked from with the keys: F4, Down, Enter.
void IdentificationKeyTest::pickWithTheKeyboard()
{
    Form2 w;
    openBook(w);
    auto *combo = control<QComboBox>(&w, "Combo1(0)");
    click(&w, "Combo1(0)");
    pressKey(Qt::Key_F4);
    QTRY_VERIFY(combo->view()->isVisible());
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("林の中"));
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "メジロ"}));
    QCOMPARE(caption(&w, "SievePick(0)"), QStringLiteral("林の中 ×"));
}

void IdentificationKeyTest::lineTellsListedAndBestItem()
{
    Form2 w;
    openBook(w);
    QCOMPARE(sieveLine(w), QStringLiteral("0件（全5件）"));
    click(&w, "Command4");   // 全ての画像の表示
    // Items 1 and 3 split the five birds alike (2, 2, 1); the lower wins.
    QCOMPARE(sieveLine(w), QStringLiteral("5件（全5件）　次は「住んでいるところ」で"));
    pickEntry(&w, "Combo1(0)", 1);   // 林の中: スズメ and メジロ differ only in colour
    QCOMPARE(sieveLine(w), QStringLiteral("2件（全5件）　次は「色」で"));
    pickEntry(&w, "Combo1(2)", 2);   // 緑
    QCOMPARE(sieveLine(w), QStringLiteral("1件（全5件）"));
    click(&w, "Command10");
    QCOMPARE(sieveLine(w), QStringLiteral("5件（全5件）　次は「住んでいるところ」で"));
    QVERIFY(w.findChildren<QPushButton *>(QRegularExpression("^SievePick\\(")).isEmpty());
}

// A pick taken back lists the book's records that hold the other picks, in
// file order, and the next pick narrows from there.
void IdentificationKeyTest::pickIsTakenBack()
{
    Form2 w;
    openBook(w);
    pickEntry(&w, "Combo1(1)", 1);   // 小
    pickEntry(&w, "Combo1(2)", 1);   // 茶
    QCOMPARE(entries(w.List1), QStringList{"スズメ"});
    QCOMPARE(caption(&w, "SievePick(0)"), QStringLiteral("小 ×"));
    QCOMPARE(caption(&w, "SievePick(1)"), QStringLiteral("茶 ×"));

    click(&w, "SievePick(0)");
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "モズ"}));
    QCOMPARE(entries(w.List3), (QStringList{bookLines().at(10), bookLines().at(14)}));
    QTRY_COMPARE(w.findChildren<QPushButton *>(QRegularExpression("^SievePick\\(")).size(), 1);
    QCOMPARE(caption(&w, "SievePick(0)"), QStringLiteral("茶 ×"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(1)")->currentText(), QString());
    QVERIFY(sieveLine(w).startsWith(QStringLiteral("「小」を外しました　2件（全5件）")));

    pickEntry(&w, "Combo1(0)", 2);   // 原っぱ
    QCOMPARE(entries(w.List1), QStringList{"モズ"});
    // The last pick taken back: every record.
    click(&w, "SievePick(1)");
    // The buttons are made anew once the click has been handled, and show a
    // moment later, as a person sees them.
    QTRY_COMPARE(w.findChildren<QPushButton *>(QRegularExpression("^SievePick\\(")).size(), 1);
    QTRY_VERIFY(control<QPushButton>(&w, "SievePick(0)")->isVisible());
    click(&w, "SievePick(0)");
    QCOMPARE(w.List1->count(), 5);
}

void IdentificationKeyTest::deadEndNamesThePickToTakeBack()
{
    Form2 w;
    openBook(w);
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    dialogs->press(QMessageBox::Ok);
    pickEntry(&w, "Combo1(1)", 0);   // 大
    VERIFY_DIALOGS(*dialogs);
    // The message and the line give one answer.
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("さがすものがありません。【ふるいわけ初期化】ボタンを押してください\n\n"
                                                       "「林の中」の選択を外すと2件になります（「林の中 ×」を押します）。"));
    QCOMPARE(sieveLine(w), QStringLiteral("「林の中」を外すと2件　0件（全5件）"));

    click(&w, "Command10");
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    pickEntry(&w, "Combo1(1)", 1);   // 小
    dialogs->press(QMessageBox::Ok);
    pickEntry(&w, "Combo1(2)", 0);   // 白: with 林の中 or with 小, no white bird
    VERIFY_DIALOGS(*dialogs);
    // Only the last pick helps, and the hint says so.
    QCOMPARE(sieveLine(w), QStringLiteral("「白」を外すと2件　0件（全5件）"));
    click(&w, "SievePick(2)");
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "メジロ"}));

    click(&w, "Command10");
    pickEntry(&w, "Combo1(0)", 0);   // 海辺
    dialogs->press(QMessageBox::Ok);
    pickEntry(&w, "Combo1(0)", 1);   // 林の中 as well: no bird lives in both
    dialogs->press(QMessageBox::Ok);
    pickEntry(&w, "Combo1(0)", 2);   // and 原っぱ: any two still keep none
    VERIFY_DIALOGS(*dialogs);
    QVERIFY(dialogs->seen.last().text.endsWith("\n\n選択を一つ外すだけでは見つかりません。"));
    QCOMPARE(sieveLine(w), QStringLiteral("一つ外すだけでは見つかりません　0件（全5件）"));
}

// Typed as a person types Japanese; Enter in the box searches.
void IdentificationKeyTest::looseSearchFindsKana()
{
    Form2 w;
    openBook(w);
    QVERIFY(!control<QCheckBox>(&w, "LooseSearch")->isChecked());
    typeText(&w, "Text6", QStringLiteral("かもめ"));
    pressKey(Qt::Key_Return);
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(sieveLine(w), QStringLiteral("「かもめ」は見つかりませんでした　0件（全5件）"));
    click(&w, "LooseSearch");
    click(&w, "Text6");
    pressKey(Qt::Key_Return);
    QCOMPARE(entries(w.List1), QStringList{"カモメ"});
    QCOMPARE(sieveLine(w), QStringLiteral("「かもめ」で1件追加　1件（全5件）"));
    VERIFY_DIALOGS(*dialogs);
}

// Ticked, 白 keeps the white birds only, not モズ, whose comment says
// おなかが白っぽい; unticked, the whole line counts as always.
void IdentificationKeyTest::itemOnlyLooksAtItsItem()
{
    Form2 w;
    openBook(w);
    QCOMPARE(countsShown(w, "Combo1(2)").first(), QStringLiteral("白（3件）"));
    click(&w, "ItemOnly");
    QCOMPARE(countsShown(w, "Combo1(2)").first(), QStringLiteral("白（2件）"));
    pickEntry(&w, "Combo1(2)", 0);
    QCOMPARE(entries(w.List1), (QStringList{"カモメ", "ウミネコ"}));
    // Cleared, the pick counts again over the whole line: モズ's comment
    // says 白.
    click(&w, "ItemOnly");
    QCOMPARE(entries(w.List1), (QStringList{"カモメ", "ウミネコ", "モズ"}));
    QVERIFY(sieveLine(w).startsWith("行全体で絞りました　3件（全5件）"));
    QCOMPARE(countsShown(w, "Combo1(2)").first(), QStringLiteral("白（3件）"));
    click(&w, "ItemOnly");
    QCOMPARE(entries(w.List1), (QStringList{"カモメ", "ウミネコ"}));
    click(&w, "ItemOnly");
    click(&w, "Command10");
    pickEntry(&w, "Combo1(2)", 0);
    QCOMPARE(entries(w.List1), (QStringList{"カモメ", "ウミネコ", "モズ"}));
}

// A bird seen in the forest, brown: one of the two may be wrong. Ticked,
// the list goes on with the records that miss one pick, each marked with the
// item it differs in, and the line counts them apart.
void IdentificationKeyTest::oneOffListsRecordsMissingOnePick()
{
    Form2 w;
    openBook(w);
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    pickEntry(&w, "Combo1(2)", 1);   // 茶
    QCOMPARE(entries(w.List1), QStringList{"スズメ"});
    QVERIFY(!control<QCheckBox>(&w, "OneOff")->isChecked());

    click(&w, "OneOff");
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "メジロ", "モズ"}));
    const QStringList lines = bookLines();
    QCOMPARE(entries(w.List3), (QStringList{lines.at(10), lines.at(13), lines.at(14)}));
    QStringList spoken;
    for (int row = 0; row < w.List1->count(); ++row)
        spoken << w.List1->item(row)->data(Qt::AccessibleTextRole).toString();
    QCOMPARE(spoken, (QStringList{"", "メジロ（色がちがう）", "モズ（住んでいるところがちがう）"}));
    QVERIFY(sieveLine(w).startsWith("1件＋1つ違い2件（全5件）"));
    // Counts stay those of the strict rule.
    QCOMPARE(countsShown(w, "Combo1(1)"), (QStringList{"大（0件）", "小（1件）"}));

    // A marked name shows its record; unticked, the list is as before.
    clickListEntry(&w, "List1", 1);
    QCOMPARE(control<QLabel>(&w, "Label8")->text(), QStringLiteral("メジロ"));
    click(&w, "OneOff");
    QCOMPARE(entries(w.List1), QStringList{"スズメ"});
    QVERIFY(sieveLine(w).startsWith("1件（全5件）"));
}

// A record shown after a pick fills every value box with its values: the
// box that holds the pick keeps the pick's colour, that of its take-back
// button; the boxes that only show the record's values never take it.
void IdentificationKeyTest::picksLookApartFromARecordsValues()
{
    Form2 w;
    openBook(w);
    const auto colour = [&w](const char *name) { return colors::backColor(control<QWidget>(&w, name)); };
    pickEntry(&w, "Combo1(0)", 1);   // 林の中
    QCOMPARE(colour("Combo1(0)"), colors::kPicked);
    QCOMPARE(colour("SievePick(0)"), colors::kPicked);
    clickListEntry(&w, "List1", 1);  // メジロ
    QCOMPARE(control<QComboBox>(&w, "Combo1(2)")->currentText(), QStringLiteral("緑"));
    QCOMPARE(colour("Combo1(0)"), colors::kPicked);
    QVERIFY(colour("Combo1(1)") != colors::kPicked);
    QVERIFY(colour("Combo1(2)") != colors::kPicked);

    // A further pick: its box turns the pick colour; the record's values
    // in the other boxes do not, however the boxes are coloured again.
    pickEntry(&w, "Combo1(1)", 1);   // 小
    QCOMPARE(colour("Combo1(1)"), colors::kPicked);
    QCOMPARE(colour("Combo1(2)"), colors::kWhite);
    click(&w, "SievePick(0)");
    QCOMPARE(colour("Combo1(0)"), colors::kGreen);
    QCOMPARE(colour("Combo1(1)"), colors::kPicked);
}

// くらべる puts the listed birds side by side, the items that tell them
// apart first; a heading shows its record, and the page follows the picks.
void IdentificationKeyTest::compareShowsWhatTellsThemApart()
{
    Form2 w;
    openBook(w);
    QVERIFY(!control<QPushButton>(&w, "Compare")->isEnabled());
    pickEntry(&w, "Combo1(0)", 1);   // 林の中: スズメ, メジロ
    QVERIFY(control<QPushButton>(&w, "Compare")->isEnabled());
    click(&w, "Compare");
    QVERIFY(control<QGroupBox>(&w, "CompareFrame")->isVisible());
    auto *table = control<QTableWidget>(&w, "CompareTable");
    const auto headings = [table](Qt::Orientation orientation) {
        QStringList texts;
        const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
        for (int k = 0; k < count; ++k)
            texts << (orientation == Qt::Horizontal ? table->horizontalHeaderItem(k) : table->verticalHeaderItem(k))->text();
        return texts;
    };
    QCOMPARE(headings(Qt::Horizontal), (QStringList{"スズメ", "メジロ"}));
    QCOMPARE(headings(Qt::Vertical), (QStringList{"写真", "色", "住んでいるところ", "大きさ"}));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("緑"));
    QVERIFY(table->item(1, 0)->font().bold());
    QVERIFY(!table->item(2, 0)->font().bold());
    QVERIFY(table->item(2, 0)->foreground().color() != table->item(1, 0)->foreground().color());
    // The pictures are missing: each column shows the not-found picture.
    for (int column = 0; column < 2; ++column)
        QTRY_VERIFY(!table->item(0, column)->data(Qt::DecorationRole).value<QPixmap>().isNull());

    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
    QCOMPARE(control<QLabel>(&w, "Label8")->text(), QStringLiteral("メジロ"));
    QCOMPARE(w.List1->currentRow(), 1);

    pickEntry(&w, "Combo1(2)", 1);   // 茶: スズメ alone
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(control<QLabel>(&w, "CompareNote")->text(), QStringLiteral("一覧が2件から6件のとき、並べてくらべられます。"));
    click(&w, "OneOff");
    QCOMPARE(headings(Qt::Horizontal),
             (QStringList{"スズメ", "メジロ\n（色がちがう）", "モズ\n（住んでいるところがちがう）"}));
}

QTEST_MAIN(IdentificationKeyTest)
#include "identification_key_test.moc"
