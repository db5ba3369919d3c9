// The window on a small screen (1024 × 700 pixels), at 100 %, 150 % and
// 200 % (run three times, with QT_SCALE_FACTOR 1, 1.5 and 2). The window
// never grows past the screen's free area; what does not fit is reached by
// scrolling, with every control at its place; opening the help panel moves
// the window back onto the screen.

#include "support/window_driver.h"

#include "platform/twips.h"

#include <QScreen>
#include <QTabBar>

using namespace testsupport;

namespace {

QRect freeArea(const QWidget &w) { return w.screen()->availableGeometry(); }

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void windowStaysOnTheScreen();
    void everyControlCanBeReached();
    void helpPanelMovesTheWindowBack();
};

void SmallScreenTest::windowStaysOnTheScreen()
{
    Form2 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY2(freeArea(w).contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1×%2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
    chooseMenu(&w, "zrs");
    click(&w, "Command7");
    QTRY_VERIFY(freeArea(w).contains(w.frameGeometry()));
    // The controls keep their places inside the window.
    QCOMPARE(twips::left(control<QWidget>(&w, "Command3")), 120);
    QCOMPARE(twips::top(control<QWidget>(&w, "Command3")), 8160);
    QCOMPARE(control<QWidget>(&w, "Form2Client")->width(), twips::toPixels(16000));
}

// The help panel's 取り消し and the guide's tab, and Step 3's buttons, are
// reached by scrolling where the screen is too small for them.
void SmallScreenTest::everyControlCanBeReached()
{
    Form2 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    chooseMenu(&w, "zrs");
    click(&w, "Command7");
    auto *tabs = control<QTabBar>(&w, "TabStrip1");
    const auto reach = [&](QWidget *shown, QRect part) { return scrollTo(&w, shown, part); };
    // 取り消し is on the export page, which its tab shows.
    QVERIFY(reach(tabs, tabs->tabRect(0)));
    clickTab(&w, "TabStrip1", 0);
    auto *cancel = control<QWidget>(&w, "Command102");
    const QList<std::pair<QWidget *, QRect>> wanted{
        {cancel, cancel->rect()},
        {control<QWidget>(&w, "Command5"), control<QWidget>(&w, "Command5")->rect()},
        {tabs, tabs->tabRect(3)},   // the operation guide's tab
        {control<QWidget>(&w, "Command7"), control<QWidget>(&w, "Command7")->rect()}};
    for (const auto &[shown, part] : wanted)
        QVERIFY2(reach(shown, part), qPrintable(shown->objectName()));
}

void SmallScreenTest::helpPanelMovesTheWindowBack()
{
    Form2 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect free = freeArea(w);
    // Put where the narrow window fits, against the screen's right edge.
    w.move(free.right() + 1 - w.frameGeometry().width(), free.top());
    QTRY_COMPARE(w.frameGeometry().right(), free.right());
    click(&w, "Command7");
    QTRY_VERIFY2(free.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                   .arg(w.frameGeometry().x())
                                                                   .arg(w.frameGeometry().y())
                                                                   .arg(w.frameGeometry().width())
                                                                   .arg(w.frameGeometry().height())));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
