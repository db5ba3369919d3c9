// The help and extension panel: opening and closing it with the button, the
// menu item and a click on the picture, the page each tab shows, the text
// size buttons, and the fixed texts of the pages.

#include "support/dialog_answerer.h"
#include "support/window_driver.h"

#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace testsupport;

namespace {

// The same two captions serve the Command7 button and the ho menu item, so comparing each with
// these tells which of the two thinks the panel is open.
const QString kOpen = QStringLiteral("ヘルプと拡張機能を開く");
const QString kClose = QStringLiteral("ヘルプと拡張機能を閉じる");
// In tab order: kPages[i] is the page tab i shows, and tabsShowTheirPages indexes it by tab
// number.
const char *const kPages[] = {"Frame101", "Frame2", "Frame301", "Frame5", "GalleryFrame"};

// Read the controls afresh each call, so a caption changed by any route is seen.
QString caption7(QWidget *w) { return control<QPushButton>(w, "Command7")->text(); }
QString captionHo(QWidget *w) { return control<QAction>(w, "ho")->text(); }
QTabBar *tabs(QWidget *w) { return control<QTabBar>(w, "TabStrip1"); }

// The one page that is visible, or an empty name when not exactly one is.
QString shownPage(QWidget *w)
{
    // The first visible page found is kept; a second one makes the answer empty, so a comparison
    // with a single name fails.
    QString shown;
    for (const char *page : kPages) {
        // A page is made the first time its tab is chosen.
        const auto *made = w->findChild<QWidget *>(QString::fromLatin1(page));
        // isVisibleTo judges the page against the window only, so it holds even while the window
        // itself is not yet exposed; a page not yet made counts as not shown.
        if (!made || !made->isVisibleTo(w))
            continue;
        if (!shown.isEmpty())
            return {};
        shown = QString::fromLatin1(page);
    }
    return shown;
}

// Clicks a tab as the user does.
void clickTab(QWidget *w, int index)
{
    // Lets this file pass only an index; the tests that need the support version's own arguments
    // call it by its full name.
    testsupport::clickTab(w, "TabStrip1", index);
}

// Any value but "ho" clicks Command7, so the other route can be named by "Command7" or by any
// other string.
void toggle(QWidget *w, const QString &by)
{
    if (by == QStringLiteral("ho"))
        chooseMenu(w, "ho");
    else
        click(w, "Command7");
}

} // namespace

// Each slot makes and shows its own Form2, so no panel state carries from one slot to the next.
class HelpPanelTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheGuideAndCloses_data();
    void opensOnTheGuideAndCloses();
    void tabsShowTheirPages_data();
    void tabsShowTheirPages();
    void imagePageResizesItsPicture();
    void pictureClickOpensTheEnlargedPage();
    void pictureClickWhileOpenSwitchesPage();
    void returningToStartNarrowsTheWindow();
    void closingHidesTheListArrow();
    void noteTextSteps();
    void guideTextSteps();
    void pagesCarryTheirTexts();
    void pageContentsFit();
};

void HelpPanelTest::opensOnTheGuideAndCloses_data()
{
    // One row per way of toggling, so opening and closing are checked for the button and the menu
    // item alike.
    QTest::addColumn<QString>("by");
    QTest::newRow("Command7") << "Command7";
    QTest::newRow("ho") << "ho";
}

void HelpPanelTest::opensOnTheGuideAndCloses()
{
    QFETCH(QString, by);
    Form2 w;
    w.show();
    // Taken before opening: the panel widens the window but must leave its height.
    const int height = w.height();
    chooseMenu(&w, "zrs");
    toggle(&w, by);
    // The window's width in twips: 16000 with the panel open, 7800 without.
    QCOMPARE(w.windowWidthTwips(), 16000);
    QCOMPARE(w.height(), height);
    QCOMPARE(caption7(&w), kClose);
    QCOMPARE(captionHo(&w), kClose);
    QVERIFY(w.HelpPanelOpen);
    QCOMPARE(tabs(&w)->currentIndex(), 3);
    QCOMPARE(shownPage(&w), QStringLiteral("Frame5"));
    QVERIFY(control<QWidget>(&w, "Text501")->isVisible());

    // Whatever page was shown last, the panel opens again on the guide.
    clickTab(&w, 0);
    QCOMPARE(shownPage(&w), QStringLiteral("Frame101"));
    toggle(&w, by);
    QCOMPARE(w.windowWidthTwips(), 7800);
    QCOMPARE(caption7(&w), kOpen);
    QCOMPARE(captionHo(&w), kOpen);
    QVERIFY(!w.HelpPanelOpen);
    // Toggles by the other route, so the state set by one is seen by the other: opened by "ho",
    // closed by Command7, and the reverse.
    toggle(&w, by == QStringLiteral("ho") ? QStringLiteral("Command7") : QStringLiteral("ho"));
    QCOMPARE(w.windowWidthTwips(), 16000);
    QCOMPARE(tabs(&w)->currentIndex(), 3);
    QCOMPARE(shownPage(&w), QStringLiteral("Frame5"));
}

void HelpPanelTest::tabsShowTheirPages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    QTest::newRow("HTML書出しのHELP") << 0 << "Frame101";
    QTest::newRow("画像拡大表示と印刷") << 1 << "Frame2";
    QTest::newRow("画像処理画面") << 2 << "Frame301";
    QTest::newRow("操作ガイド") << 3 << "Frame5";
    QTest::newRow("写真一覧") << 4 << "GalleryFrame";
}

void HelpPanelTest::tabsShowTheirPages()
{
    QFETCH(int, tab);
    QFETCH(QString, page);
    Form2 w;
    w.show();
    click(&w, "Command7");
    // The tab texts, in the order kPages and the data rows follow.
    const QStringList names{"HTML書出しのHELP", "画像拡大表示と印刷", "画像処理画面", "操作ガイド", "写真一覧"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(tabs(&w)->tabText(i), names.at(i));
    // First another page, then the tab: by a click, then by the mouse wheel
    // over the tabs, one notch from the tab beside it.
    clickTab(&w, (tab + 1) % 4);
    clickTab(&w, tab);
    QCOMPARE(shownPage(&w), page);
    QVERIFY(control<QWidget>(&w, page)->isVisible());
    // Tabs 0 to 2 step right, 3 and 4 step left: tab 4 uses 3, tab 0 uses 1.
    const int beside = tab < 3 ? tab + 1 : tab - 1;
    clickTab(&w, beside);
    QCOMPARE(shownPage(&w), QString::fromLatin1(kPages[beside]));
    // A notch of +1 is expected to move one tab left: from beside 1 back to tab 0, and -1 from
    // beside 3 back to tab 4.
    turnWheel(&w, "TabStrip1", beside > tab ? 1 : -1);
    QCOMPARE(tabs(&w)->currentIndex(), tab);
    QCOMPARE(shownPage(&w), page);
}

// A pasted picture is shown in its proportions; coming back to the page
// shows it in the whole picture area.
void HelpPanelTest::imagePageResizesItsPicture()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    click(&w, "Command7");
    clickTab(&w, 2);
    auto *image9 = control<ImageBox>(&w, "Image9");
    QImage tall(30, 90, QImage::Format_RGB32);
    tall.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(tall);
    // Arranged before the right click, as the context menu blocks until an item is chosen; QTRY
    // waits for that choice.
    dialogs.chooseMenuItem("cop");
    rightClick(&w, "Image9");
    QTRY_VERIFY2(dialogs.allAnswered(), qPrintable(dialogs.report()));
    QCOMPARE(control<PictureBox>(&w, "Picture2")->pixelSize(), tall.size());
    // A picture of 30 by 90 pixels is shown taller than wide.
    QVERIFY(twips::width(image9) < twips::height(image9));
    clickTab(&w, 0);
    clickTab(&w, 2);
    // After the page is left and shown again, Image9 fills the picture area, 5200 by 4000 twips,
    // whatever the picture's shape.
    QCOMPARE(twips::width(image9), 5200);
    QCOMPARE(twips::height(image9), 4000);
    // Compared in the format the picture was made in, so only size and pixels count, not the
    // format it comes back in.
    QCOMPARE(image9->picture().convertToFormat(QImage::Format_RGB32), tall);
}

void HelpPanelTest::pictureClickOpensTheEnlargedPage()
{
    Form2 w;
    w.show();
    // Clicked with the panel closed, the picture opens it on tab 1, not on the guide.
    click(&w, "Image1");
    QCOMPARE(w.windowWidthTwips(), 16000);
    QCOMPARE(tabs(&w)->currentIndex(), 1);
    QCOMPARE(shownPage(&w), QStringLiteral("Frame2"));
    QCOMPARE(caption7(&w), kClose);
    // The menu item and the flag are not touched.
    QCOMPARE(captionHo(&w), kOpen);
    // So the flag and Command7's caption disagree from here on, until the menu item sets them
    // together again.
    QVERIFY(!w.HelpPanelOpen);
    // The enlarged picture is the picture shown.
    QCOMPARE(control<ImageBox>(&w, "Image2")->picture(), w.Picture1->picture());

    // The panel is open by Command7's caption, so the menu item closes it.
    chooseMenu(&w, "ho");
    QCOMPARE(w.windowWidthTwips(), 7800);
    QCOMPARE(caption7(&w), kOpen);
    QCOMPARE(captionHo(&w), kOpen);
    QVERIFY(!w.HelpPanelOpen);
}

void HelpPanelTest::pictureClickWhileOpenSwitchesPage()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    QCOMPARE(shownPage(&w), QStringLiteral("Frame5"));
    click(&w, "Image1");
    QCOMPARE(w.windowWidthTwips(), 16000);
    QCOMPARE(tabs(&w)->currentIndex(), 1);
    QCOMPARE(shownPage(&w), QStringLiteral("Frame2"));
    // Opened by the toggle first, so the flag and the menu caption stay as that toggle left them.
    QCOMPARE(captionHo(&w), kClose);
    QVERIFY(w.HelpPanelOpen);
}

void HelpPanelTest::returningToStartNarrowsTheWindow()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrs");
    click(&w, "Command7");
    chooseMenu(&w, "st");
    VERIFY_DIALOGS(dialogs);
    // Going to the start screen narrows the window and resets Command7's caption, but leaves the
    // flag and the menu item's caption as they were.
    QCOMPARE(w.windowWidthTwips(), 7800);
    QCOMPARE(caption7(&w), kOpen);
    QCOMPARE(captionHo(&w), kClose);
    QVERIFY(w.HelpPanelOpen);
    // The next toggle opens the panel again.
    chooseMenu(&w, "ho");
    // The flag is still set, yet this toggle widens the window again.
    QCOMPARE(w.windowWidthTwips(), 16000);
    QCOMPARE(caption7(&w), kClose);
    QVERIFY(w.HelpPanelOpen);
}

void HelpPanelTest::closingHidesTheListArrow()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    click(&w, "Command7");
    // An export with nothing listed offers the look-up screen and points
    // at its list.
    clickTab(&w, 0);
    typeText(&w, "Text101", "鳥");
    // Answered ahead, since the offer comes up modal inside the click.
    dialogs.press(QMessageBox::Yes);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    auto *arrow = control<QWidget>(&w, "Image3");
    QVERIFY(arrow->isVisible());
    chooseMenu(&w, "st");   // the panel closes without the toggle: the arrow stays
    // isHidden reads the arrow's own flag, which stays clear even while the screen holding it is
    // not shown.
    QVERIFY(!arrow->isHidden());
    click(&w, "Command7");
    QVERIFY(!arrow->isHidden());
    click(&w, "Command7");
    // The first click reopens the panel; only closing it by the button hides the arrow.
    QVERIFY(arrow->isHidden());
}

void HelpPanelTest::noteTextSteps()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    clickTab(&w, 1);
    auto *note = control<QPlainTextEdit>(&w, "Text5");
    auto *button = control<QPushButton>(&w, "Command9");
    QCOMPARE(button->text(), QStringLiteral("文字拡大"));
    // Sizes go 9, 11, 14, 11, 9, and each caption names the next move; two full rounds show the
    // cycle starts over after returning to 9.
    const QList<std::pair<double, QString>> steps{
        {11, "さらに拡大"}, {14, "縮小"}, {11, "さらに縮小"}, {9, "文字拡大"},
        {11, "さらに拡大"}, {14, "縮小"}, {11, "さらに縮小"}, {9, "文字拡大"}};
    for (const auto &[points, caption] : steps) {
        click(&w, "Command9");
        QCOMPARE(note->font().pointSizeF(), points);
        QCOMPARE(button->text(), caption);
    }
}

void HelpPanelTest::guideTextSteps()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    auto *guide = control<QPlainTextEdit>(&w, "Text501");
    auto *button = control<QPushButton>(&w, "Command13");
    QCOMPARE(button->text(), QStringLiteral("文字の拡大"));
    click(&w, "Command13");
    // Unlike the note, the guide has two sizes only, 9 and 15.
    QCOMPARE(guide->font().pointSizeF(), 15.0);
    QCOMPARE(button->text(), QStringLiteral("文字の縮小"));
    click(&w, "Command13");
    QCOMPARE(guide->font().pointSizeF(), 9.0);
    QCOMPARE(button->text(), QStringLiteral("文字の拡大"));
    // The sizes outlive closing the panel and leaving the screen.
    click(&w, "Command13");
    click(&w, "Command7");
    chooseMenu(&w, "st");
    QCOMPARE(guide->font().pointSizeF(), 15.0);
    QCOMPARE(button->text(), QStringLiteral("文字の縮小"));
}

void HelpPanelTest::pagesCarryTheirTexts()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    // The other pages are made when their tab is first chosen.
    for (const int tab : {0, 2})
        clickTab(&w, "TabStrip1", tab);
    // Looks the label up by name each call; a page not yet made has no such label and fails the
    // lookup.
    auto text = [&](const char *name) { return control<QLabel>(&w, name)->text(); };
    QCOMPARE(text("Label101"), QStringLiteral("ＨＴＭＬ書き出しのヘルプ"));
    QCOMPARE(text("Label201(0)"), QStringLiteral("　　　画像１"));
    QCOMPARE(text("Label201(6)"), QStringLiteral("　　　画像7"));
    QCOMPARE(text("Label15"), QStringLiteral("HTML文書のタイトル"));
    QCOMPARE(text("Label14"), QStringLiteral("フォントサイズ"));
    QVERIFY(text("Label301").contains(QStringLiteral("和名")));
    QVERIFY(text("Label301").contains(QStringLiteral("ふるいわけ")));
    QVERIFY(text("Label501").contains(QStringLiteral("ブラウザ起動オプション")));
    QVERIFY(text("Label26").startsWith(QStringLiteral("<<画像コピーモードの使い方>>")));
    QVERIFY(text("Label17").startsWith(QStringLiteral("操作方法")));
    for (const char *item : {"画像の貼り付け", "画像の保存", "画像の消去"})
        QVERIFY2(text("Label17").contains(QString::fromUtf8(item)), item);
    QCOMPARE(text("Label16"), QStringLiteral("Tavinexの使い方"));
    QVERIFY(text("Label502").startsWith(QStringLiteral("目的")));
    QVERIFY(text("Label502").contains(QStringLiteral("「鳥類図鑑」")));
    QVERIFY(text("Label503").contains(QStringLiteral("①図鑑を作る→　②図鑑に登録→　③図鑑で調べる")));
    QCOMPARE(text("Label504"), QStringLiteral("各機能の概要"));
    const QString guide = control<QPlainTextEdit>(&w, "Text501")->toPlainText();
    // Each part is looked for from where the one before it starts, so a part found only earlier in
    // the text fails.
    int at = 0;
    // The guide goes through the work in order.
    for (const char *part : {"①図鑑を作る", "鳥類図鑑", "住んでいるところ", "②図鑑に登録", "JPG、GIF、BMP",
                             "③図鑑で調べる", "ルリビタキ", "リスト編集モード", "写真一覧", "HTML書出し",
                             "HTML書出しのHELP"}) {
        const int found = guide.indexOf(QString::fromUtf8(part), at);
        QVERIFY2(found >= 0, part);
        at = found;
    }
    QVERIFY(control<QPlainTextEdit>(&w, "Text501")->isReadOnly());
}

void HelpPanelTest::pageContentsFit()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    // Tab 3's page is made on opening; clicking the others makes the remaining four.
    for (const int tab : {0, 1, 2, 4})
        clickTab(&w, "TabStrip1", tab);
    // GalleryFrame is checked against its page area in the loop below, not against the client
    // rect.
    const QRect client = control<QWidget>(&w, "Form2Client")->rect();
    for (const char *name : {"TabStrip1", "Frame101", "Frame2", "Frame301", "Frame5"})
        QVERIFY2(client.contains(control<QWidget>(&w, name)->geometry()), name);
    for (const char *pageName : kPages) {
        QWidget *page = control<QWidget>(&w, pageName);
        QList<QWidget *> children;
        // Only direct children that are not hidden and have some size: anything else takes no room
        // on the page.
        for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !child->geometry().isEmpty())
                children << child;
        for (QWidget *child : children) {
            const QString name = child->objectName();
            QVERIFY2(page->rect().contains(child->geometry()), qPrintable(name));
            // A text needs no more room than its label has.
            if (auto *label = qobject_cast<QLabel *>(child); label && label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
            else if (label)
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            // Nothing overlaps, but the sample squares lie on their panel.
            for (QWidget *other : children) {
                // The skip works both ways, so no pair with a Label201 square in it is checked.
                if (other == child || name.startsWith(QStringLiteral("Label201"))
                    || other->objectName().startsWith(QStringLiteral("Label201")))
                    continue;
                QVERIFY2(!child->geometry().intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
            }
        }
    }
}

QTEST_MAIN(HelpPanelTest)
#include "help_panel_test.moc"
