// The main window as it starts, its start screen, the menus that move
// between the screens, and the question before unsaved changes are lost.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/image_box.h"
#include "platform/twips.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

const QString kDiscardText = QStringLiteral("図鑑が保存されていません変更を破棄しますか");

// Unsaved work on Step 1: the new book's name typed.
void nameNewBook(Form2 &w)
{
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", QStringLiteral("野鳥"));
    QVERIFY(w.DirtyFlag);
}

// A book of folder opened on Step 2.
void openBookOnStep2(Form2 &w, DialogAnswerer &dialogs, const QTemporaryDir &folder)
{
    const QString book = folder.filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(classLines({"色,赤,白,"})));
    chooseMenu(&w, "zrg");
    dialogs.choose(book);
    click(&w, "Command5");
}

// Unsaved work on Step 2: a book opened there and a dropped picture taken
// into the form, in folder.
void takePictureOnStep2(Form2 &w, DialogAnswerer &dialogs, const QTemporaryDir &folder)
{
    const QString photo = folder.filePath("スズメ.jpg");
    writePicture(photo, QSize(40, 30));
    openBookOnStep2(w, dialogs, folder);
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    QVERIFY(w.DirtyFlag);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheStartScreen();
    void menuItemsReachTheirScreens_data();
    void menuItemsReachTheirScreens();
    void eachScreenShowsOnlyItsOwnControls();
    void startScreenItemsWorkBeforeAnyStepScreen_data();
    void startScreenItemsWorkBeforeAnyStepScreen();
    void startButtonsLeaveTheStartScreen_data();
    void startButtonsLeaveTheStartScreen();
    void guardedItemAsksUntilAgreed();
    void makeScreenNeverAsks();
    void finishBookEndsTheRunOnSteps2And3_data();
    void finishBookEndsTheRunOnSteps2And3();
    void makerSiteWithoutBrowserKeepsTheStartScreen();
    void closeBoxAsksThenCloses_data();
    void closeBoxAsksThenCloses();
    void rightClickOnBackgroundOffersScreens();
    void listEditModeHasOneCheck();
    void resetBringsBackDefaultPicture();
    void stateCaptionsReadAsTheUserSeesThem_data();
    void stateCaptionsReadAsTheUserSeesThem();
    void menuBarOverflowArrowIsFusions();
    void groupBoxFramesAreFusions();
};

void ShellTest::startsOnTheStartScreen()
{
    Form2 w;
    QCOMPARE(w.ScreenMode, Screen::Start);
    QVERIFY(!w.DirtyFlag);
    QVERIFY(w.HtmlLaunchAllowed);
    QCOMPARE(w.windowTitle(), QStringLiteral("Folioma  Tavinex-3  v.151.0"));
    w.show();
    for (const char *shown : {"Command6(0)", "Command6(1)", "Command6(2)", "Command6(3)", "Command12",
                              "Image1", "Label12", "Label13", "Command7"})
        QVERIFY2(control<QWidget>(&w, shown)->isVisible(), shown);
    // The step screens' controls are made when first needed, as the start
    // screen leaves them.
    QVERIFY(!w.findChild<QWidget *>("Frame1"));
    // As a step screen leaves them when the person goes back to the start.
    chooseMenu(&w, "zmk");
    chooseMenu(&w, "st");
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("図鑑の名前"));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(control<QLabel>(&w, QStringLiteral("Label1(%1)").arg(i))->text(), QString::number(i + 1));
    for (const char *hidden : {"Command3", "Frame1", "List1", "Text2", "Label21"})
        QVERIFY2(!control<QWidget>(&w, hidden)->isVisible(), hidden);
    QVERIFY(!control<QMenu>(&w, "LED")->isEnabled());
    QVERIFY(control<QAction>(&w, "LEOFF")->isChecked());
    QCOMPARE(control<QPushButton>(&w, "Command7")->text(), QStringLiteral("ヘルプと拡張機能を開く"));
    QCOMPARE(w.windowWidthTwips(), 7800);
}

void ShellTest::menuItemsReachTheirScreens_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zmk") << "zmk" << Screen::Make << "Tavinex3・・・図鑑を作る(Step 1)";
    QTest::newRow("zrg") << "zrg" << Screen::Register << "Tavinex3・・・図鑑に登録(Step 2)";
    QTest::newRow("zrs") << "zrs" << Screen::LookUp << "Tavinex3・・・図鑑で調べる(Step 3)";
    QTest::newRow("do2st") << "do2st" << Screen::Make << "Tavinex3・・・図鑑を作る(Step 1)";
    QTest::newRow("do3st") << "do3st" << Screen::Register << "Tavinex3・・・図鑑に登録(Step 2)";
    QTest::newRow("do4st") << "do4st" << Screen::LookUp << "Tavinex3・・・図鑑で調べる(Step 3)";
}

namespace {

// An item of the menu bar, or of the pop-up menu that a right click on the
// window's background opens (the items "do…").
void chooseItem(Form2 &w, const QString &item)
{
    if (!item.startsWith(QStringLiteral("do"))) {
        chooseMenu(&w, item);
        return;
    }
    DialogAnswerer menu;
    menu.chooseMenuItem(item);
    clickAt(w.centralWidget(), QPoint(5, twips::toPixels(9400)), Qt::RightButton);
    QTRY_VERIFY2(menu.allAnswered(), qPrintable(menu.report()));
}

} // namespace

void ShellTest::menuItemsReachTheirScreens()
{
    QFETCH(QString, item);
    Form2 w;
    w.show();
    chooseItem(w, item);
    QTEST(w.ScreenMode, "screen");
    QTEST(w.windowTitle(), "caption");
    // Back on the start screen, the title names no step any more.
    chooseMenu(&w, "st");
    QCOMPARE(w.ScreenMode, Screen::Start);
    QCOMPARE(w.windowTitle(), QStringLiteral("Folioma  Tavinex-3  v.151.0"));
    chooseItem(w, item);
    chooseItem(w, "do1sg");
    QCOMPARE(w.ScreenMode, Screen::Start);
    QCOMPARE(w.windowTitle(), QStringLiteral("Folioma  Tavinex-3  v.151.0"));
}

// Step 2's picture button and record number share their place with Step 3's
// search box, and Step 1 has no frame around record fields: whichever screen
// comes next, by whichever route, shows its own.
void ShellTest::eachScreenShowsOnlyItsOwnControls()
{
    Form2 w;
    w.show();
    const auto shown = [&w] {
        QStringList names;
        for (const char *name : {"AddPictures", "GoToRecord", "Text6", "Command11", "Command10", "Label11", "Line3"})
            if (control<QWidget>(&w, name)->isVisible())
                names << QString::fromLatin1(name);
        return names;
    };
    for (const char *item : {"zrg", "zrs", "zmk", "zrg", "zmk", "zrs", "zrg"}) {
        chooseMenu(&w, item);
        const QStringList expected = w.ScreenMode == Screen::Register
                                         ? QStringList{"AddPictures", "GoToRecord", "Label11", "Line3"}
                                     : w.ScreenMode == Screen::LookUp ? QStringList{"Text6", "Command11", "Label11", "Line3"}
                                                                      : QStringList{};
        QCOMPARE(shown(), expected);
    }
}

void ShellTest::startScreenItemsWorkBeforeAnyStepScreen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("panelOpen");
    QTest::newRow("st") << "st" << false;
    QTest::newRow("do1sg") << "do1sg" << false;
    QTest::newRow("zcl") << "zcl" << false;
    QTest::newRow("ho") << "ho" << true;
    QTest::newRow("Command7") << "Command7" << true;
    QTest::newRow("Image1") << "Image1" << false;
}

// What the start screen offers, chosen before any step screen has been
// shown (and its controls made); a step screen then still comes as it should.
void ShellTest::startScreenItemsWorkBeforeAnyStepScreen()
{
    QFETCH(QString, item);
    Form2 w;
    w.show();
    if (item.startsWith(QStringLiteral("Command")) || item.startsWith(QStringLiteral("Image")))
        click(&w, item);
    else
        chooseItem(w, item);
    QCOMPARE(w.ScreenMode, Screen::Start);
    QTEST(w.HelpPanelOpen, "panelOpen");
    QVERIFY(w.isVisible());
    chooseMenu(&w, "zmk");
    QCOMPARE(w.ScreenMode, Screen::Make);
    QVERIFY(control<QLineEdit>(&w, "Text2")->isVisible());
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("図鑑の名前"));
}

void ShellTest::startButtonsLeaveTheStartScreen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("browseEnabled");
    QTest::newRow("make") << 0 << Screen::Make << false;
    QTest::newRow("register") << 1 << Screen::Register << true;
    QTest::newRow("look up") << 2 << Screen::LookUp << false;
    QTest::newRow("web site") << 3 << Screen::Start << false;
}

void ShellTest::startButtonsLeaveTheStartScreen()
{
    QFETCH(int, index);
    UrlCatcher browser(QStringLiteral("https"));
    Form2 w;
    w.show();
    click(&w, QStringLiteral("Command6(%1)").arg(index));
    QTEST(w.ScreenMode, "screen");
    QCOMPARE(browser.opened.size(), index == 3 ? 1 : 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!control<QWidget>(&w, QStringLiteral("Command6(%1)").arg(i))->isVisible());
    QVERIFY(!control<QWidget>(&w, "Command12")->isVisible());
    QVERIFY(control<QMenu>(&w, "LED")->isEnabled());
    QTEST(control<QWidget>(&w, "Command1")->isEnabled(), "browseEnabled");
    QTEST(control<QWidget>(&w, "Command2")->isEnabled(), "browseEnabled");
}

void ShellTest::guardedItemAsksUntilAgreed()
{
    DialogAnswerer dialogs;
    Form2 w;
    nameNewBook(w);

    dialogs.press(QMessageBox::Cancel);
    chooseMenu(&w, "st");
    QCOMPARE(w.ScreenMode, Screen::Make);
    dialogs.press(QMessageBox::Ok);
    chooseMenu(&w, "st");
    QCOMPARE(w.ScreenMode, Screen::Start);
    QVERIFY(w.DirtyFlag);
    dialogs.press(QMessageBox::Ok);
    chooseMenu(&w, "zrs");
    QCOMPARE(w.ScreenMode, Screen::LookUp);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(dialogs.seen.size(), 3);
    for (const SeenDialog &asked : dialogs.seen) {
        QCOMPARE(asked.text, kDiscardText);
        QCOMPARE(asked.icon, QMessageBox::Critical);
        QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
}

void ShellTest::makeScreenNeverAsks()
{
    QTemporaryDir dir;
    DialogAnswerer dialogs;
    Form2 w;
    takePictureOnStep2(w, dialogs, dir);
    chooseMenu(&w, "zmk");
    QCOMPARE(w.ScreenMode, Screen::Make);
    VERIFY_DIALOGS(dialogs);
}

void ShellTest::finishBookEndsTheRunOnSteps2And3_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("pictureTaken");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<bool>("closed");
    using Answers = QList<QMessageBox::StandardButton>;
    QTest::newRow("Step 2, a book open, nothing taken") << "zrg" << false << Answers{} << true;
    QTest::newRow("Step 2, a picture taken, agreed") << "zrg" << true << Answers{QMessageBox::Ok} << true;
    QTest::newRow("Step 2, a picture taken, cancelled") << "zrg" << true << Answers{QMessageBox::Cancel} << false;
    // On Step 3 the run ends at once, even with unsaved changes.
    QTest::newRow("Step 3 after Step 2's unsaved picture") << "zrs" << true << Answers{QMessageBox::Ok} << true;
}

// 図鑑を終わる on Step 2 ends the run as on Step 3, with one question where a
// picture taken and not registered would be lost; a cancelled question
// leaves the window as it was.
void ShellTest::finishBookEndsTheRunOnSteps2And3()
{
    QFETCH(QString, screen);
    QFETCH(bool, pictureTaken);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(bool, closed);
    QTemporaryDir dir;
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    if (pictureTaken)
        takePictureOnStep2(w, dialogs, dir);
    else
        openBookOnStep2(w, dialogs, dir);
    QCOMPARE(w.DirtyFlag, pictureTaken);
    if (screen == QLatin1String("zrs")) {
        dialogs.press(answers.takeFirst());   // leaving Step 2 asks first
        chooseMenu(&w, screen);
    }
    for (QMessageBox::StandardButton answer : answers)
        dialogs.press(answer);
    chooseMenu(&w, "zcl");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(!w.isVisible(), closed);
    for (const SeenDialog &asked : dialogs.seen.mid(1))
        QCOMPARE(asked.text, kDiscardText);
    if (!closed)
        QCOMPARE(w.ScreenMode, Screen::Register);
}

// With no browser to show the maker's site, the person is told its address
// and the start screen stays as it was, its buttons there to go on.
void ShellTest::makerSiteWithoutBrowserKeepsTheStartScreen()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    // No URL handler: the test platform has no browser to start.
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command6(3)");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &told = dialogs.seen.value(0);
    QCOMPARE(told.text, QStringLiteral("ブラウザを起動できませんでした。MORIVAN 工房のホームページはここにあります。\n"
                                       "https://morivan-kobo.example/tavinex/"));
    QCOMPARE(told.title, QStringLiteral("Tavinex3"));
    QCOMPARE(told.icon, QMessageBox::Information);
    QCOMPARE(w.ScreenMode, Screen::Start);
    for (const char *shown : {"Command6(0)", "Command6(1)", "Command6(2)", "Command6(3)", "Command12"})
        QVERIFY2(control<QWidget>(&w, shown)->isVisible(), shown);
    click(&w, "Command6(2)");   // and the start screen still leads on
    QCOMPARE(w.ScreenMode, Screen::LookUp);
}

void ShellTest::closeBoxAsksThenCloses_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("OK") << QMessageBox::Ok;
    QTest::newRow("Cancel") << QMessageBox::Cancel;
}

void ShellTest::closeBoxAsksThenCloses()
{
    QFETCH(QMessageBox::StandardButton, answer);
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    nameNewBook(w);
    dialogs.press(answer);
    w.close();
    QVERIFY(!w.isVisible());
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.value(0).text, kDiscardText);
}

void ShellTest::rightClickOnBackgroundOffersScreens()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    dialogs.chooseMenuItem("do3st");
    clickAt(w.centralWidget(), QPoint(5, twips::toPixels(9400)), Qt::RightButton);
    QTRY_COMPARE(w.ScreenMode, Screen::Register);
    clickAt(w.centralWidget(), QPoint(5, twips::toPixels(9400)));
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.value(0).menu, QStringLiteral("doing"));
}

void ShellTest::listEditModeHasOneCheck()
{
    Form2 w;
    // The menu is enabled on the look-up and register screens.
    chooseMenu(&w, "zrg");
    chooseMenu(&w, "LEON");
    QVERIFY(control<QAction>(&w, "LEON")->isChecked());
    QVERIFY(!control<QAction>(&w, "LEOFF")->isChecked());
    chooseMenu(&w, "LEOFF");
    QVERIFY(control<QAction>(&w, "LEOFF")->isChecked());
    QVERIFY(!control<QAction>(&w, "LEON")->isChecked());
    chooseMenu(&w, "LEON");
    chooseMenu(&w, "st");
    QVERIFY(control<QAction>(&w, "LEOFF")->isChecked());
}

// A record whose picture is missing shows the not-found picture; the start
// screen then shows its own again.
void ShellTest::resetBringsBackDefaultPicture()
{
    QTemporaryDir dir;
    const QString book = dir.filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(classLines({"色,赤,"}) << recordLine(1, "c", "gone.jpg", "スズメ")));
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    auto *image1 = control<ImageBox>(&w, "Image1");
    const QImage title = image1->picture();
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    clickListEntry(&w, "List1", 0);
    QVERIFY(w.MissingPictureShown);
    QCOMPARE(image1->picture(), control<ImageBox>(&w, "Image5")->picture());
    chooseMenu(&w, "st");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!w.MissingPictureShown);
    QCOMPARE(image1->picture(), title);
}

void ShellTest::stateCaptionsReadAsTheUserSeesThem_data()
{
    // Handlers and tests compare the buttons with these names; here the
    // names meet the captions the user reads.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("shown");
    QTest::newRow("openBook") << captions::openBook() << "図鑑を開く";
    QTest::newRow("closeBook") << captions::closeBook() << "図鑑を閉じる";
    QTest::newRow("back") << captions::back() << "<<";
    QTest::newRow("forward") << captions::forward() << ">>";
    QTest::newRow("stop") << captions::stop() << "∥";
    QTest::newRow("save") << captions::save() << "図鑑の保存";
    QTest::newRow("newRecord") << captions::newRecord() << "新規登録";
    QTest::newRow("correctRecord") << captions::correctRecord() << "修正登録";
    QTest::newRow("registered") << captions::registered() << "登録完了";
}

void ShellTest::stateCaptionsReadAsTheUserSeesThem()
{
    QFETCH(QString, named);
    QTEST(named, "shown");
}

void ShellTest::menuBarOverflowArrowIsFusions()
{
    // The arrow a too narrow menu bar shows is read only when first drawn,
    // and then looks as Fusion draws it.
    Form2 w;
    w.show();
    const QIcon shown = w.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"))->icon();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon own = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, w.menuBar());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.availableSizes(), own.availableSizes());
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QPixmap mine = shown.pixmap(QSize(16, 16), scale);
        const QPixmap theirs = own.pixmap(QSize(16, 16), scale);
        QCOMPARE(mine.devicePixelRatio(), theirs.devicePixelRatio());
        QCOMPARE(mine.toImage(), theirs.toImage());
    }
    for (const qreal scale : {1.0, 2.0}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            QImage drawn(QSize(24, 24) * scale, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(scale);
            QImage expected = drawn;
            for (auto [icon, image] : {std::pair{&shown, &drawn}, std::pair{&own, &expected}}) {
                image->fill(Qt::transparent);
                QPainter painter(image);
                icon->paint(&painter, QRect(2, 2, 20, 20), Qt::AlignCenter, mode);
            }
            QCOMPARE(drawn, expected);
        }
    }
}

void ShellTest::groupBoxFramesAreFusions()
{
    // The program's look leaves a group box's frame as Fusion draws it, pixel
    // for pixel, over any background, titled or not, at any size and density.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QString &title : {QString(), QStringLiteral("画像一覧")}) {
        for (const QSize size : {QSize(504, 176), QSize(489, 569), QSize(40, 30), QSize(12, 12)}) {
            for (const qreal scale : {1.0, 2.0}) {
                QImage drawn(size * scale, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(scale);
                QImage expected = drawn;
                for (auto [style, image] : {std::pair{QApplication::style(), &drawn}, std::pair{fusion.get(), &expected}}) {
                    QGroupBox box(title);
                    box.setStyle(style);
                    box.resize(size);
                    QPainter painter(image);
                    // A background of many colours: the frame is drawn over it.
                    QLinearGradient ground(0, 0, size.width(), size.height());
                    ground.setColorAt(0, QColor(236, 244, 236));
                    ground.setColorAt(1, QColor(40, 90, 200));
                    painter.fillRect(QRect(QPoint(), size), ground);
                    box.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
                }
                QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 %2x%3 at %4")
                                                           .arg(title).arg(size.width()).arg(size.height()).arg(scale)));
            }
        }
    }
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
