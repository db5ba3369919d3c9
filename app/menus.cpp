// The menu bar, the pop-up menu of the window's background, and the guard
// that asks before unsaved changes are left behind.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "platform/message_box.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// Adds an entry to menu and gives its action the name, so that the action can be found by that
// object name.
QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The menu is owned by parent; the menu and the action that stands for it in a menu bar both carry
// the name, so either can be found by it.
QMenu *menu(QWidget *parent, const char *name, const QString &caption)
{
    auto *m = new QMenu(caption, parent);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

// Sets the WindowControls members for every menu and item; connectShell connects these pointers,
// so this has to run first.
void Form2::createMenus()
{
    wdo = menu(this, "wdo", QStringLiteral("すること"));
    zmk = item(wdo, "zmk", QStringLiteral("図鑑を作る(Step 1)"));
    zrg = item(wdo, "zrg", QStringLiteral("図鑑に登録(Step 2)"));
    zrs = item(wdo, "zrs", QStringLiteral("図鑑で調べる(Step 3)"));
    // The recent-books submenu is added to wdo here, under the three step items and above the
    // first separator.
    createRecentBooks();
    wdo->addSeparator()->setObjectName(QStringLiteral("l1"));
    st = item(wdo, "st", QStringLiteral("初めに戻る"));
    wdo->addSeparator()->setObjectName(QStringLiteral("l2"));
    zcl = item(wdo, "zcl", QStringLiteral("図鑑を終わる"));

    menD = menu(this, "menD", QStringLiteral("右クリックでメニュー表示"));
    ho = item(menD, "ho", helppanel::openCaption());

    LED = menu(this, "LED", QStringLiteral("リスト編集モード"));
    LEOFF = item(LED, "LEOFF", QStringLiteral("OFF"));
    LEON = item(LED, "LEON", QStringLiteral("ON"));
    // The two items are checkable but in no action group; connectShell keeps one of them checked.
    LEOFF->setCheckable(true);
    LEON->setCheckable(true);

    menuBar()->addMenu(wdo);
    menuBar()->addMenu(menD);
    menuBar()->addMenu(LED);

    // Pop-up menus, not in the menu bar.
    MyPopMe = menu(this, "MyPopMe", QStringLiteral("マイポップアップ"));
    cop = item(MyPopMe, "cop", QStringLiteral("画像の貼り付け"));
    gh = item(MyPopMe, "gh", QStringLiteral("画像の保存"));
    gcr = item(MyPopMe, "gcr", QStringLiteral("画像の消去"));
    // These items jump between screens like the すること menu, but each first resets the window to the
    // start screen.
    doing = menu(this, "doing", QStringLiteral("すること"));
    do1sg = item(doing, "do1sg", QStringLiteral("初めにもどる"));
    do2st = item(doing, "do2st", QStringLiteral("作る画面へ"));
    do3st = item(doing, "do3st", QStringLiteral("登録画面へ"));
    do4st = item(doing, "do4st", QStringLiteral("調べる画面へ"));
}

void Form2::connectShell()
{
    for (int i = 0; i < 4; ++i)
        connect(Command6[i], &QToolButton::clicked, this, [this, i] { Command6_Click(i); });
    connect(Command12, &QPushButton::clicked, this, &Form2::Command12_Click);

    // Step 1 is set up without asking, while Step 2, Step 3 and the reset go through runGuarded.
    connect(zmk, &QAction::triggered, this, [this] { showStep(Screen::Make); });
    connect(zrg, &QAction::triggered, this, [this] { runGuarded([this] { showStep(Screen::Register); }); });
    connect(zrs, &QAction::triggered, this, [this] { runGuarded([this] { showStep(Screen::LookUp); }); });
    connect(st, &QAction::triggered, this, [this] { runGuarded([this] { ResetWindow(); }); });
    // What 図鑑を終わる asks depends on the screen, and FinishBook decides that.
    connect(zcl, &QAction::triggered, this, &Form2::FinishBook);

    connect(do1sg, &QAction::triggered, this, [this] { runGuarded([this] { ResetWindow(); }); });
    connect(do2st, &QAction::triggered, this, [this] {
        // ResetWindow runs first, so the step is set up from the start screen's state.
        runGuarded([this] { ResetWindow(); ShowMakeScreen(); });
    });
    connect(do3st, &QAction::triggered, this, [this] {
        runGuarded([this] { ResetWindow(); ShowRegisterScreen(); });
    });
    connect(do4st, &QAction::triggered, this, [this] {
        runGuarded([this] { ResetWindow(); ShowLookUpScreen(); });
    });

    // Qt toggles a checkable item before triggered, so a click on the checked item would uncheck
    // it. Setting both states here keeps exactly one item checked.
    connect(LEOFF, &QAction::triggered, this, [this] {
        LEOFF->setChecked(true);
        LEON->setChecked(false);
    });
    connect(LEON, &QAction::triggered, this, [this] {
        LEOFF->setChecked(false);
        LEON->setChecked(true);
    });
}

namespace {

// "図鑑が保存されていません" and "変更を破棄しますか", with nothing between them.
bool agreesToDiscard(QWidget *parent)
{
    // Only OK counts as agreeing; any other answer keeps the changes and the guarded action does
    // not run.
    return messages::show(parent, QStringLiteral("図鑑が保存されていません変更を破棄しますか"),
                          messages::defaultTitle(), QMessageBox::Critical,
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace

// Besides setting up the screen, each step sets the list edit menu and the browse buttons. Step 1
// disables LED, Step 2 enables Command1 and Command2, and Step 3 disables them. Start changes
// nothing.
void Form2::showStep(Screen screen)
{
    switch (screen) {
    case Screen::Make:
        ShowMakeScreen();
        LED->setEnabled(false);
        return;
    case Screen::Register:
        ShowRegisterScreen();
        LED->setEnabled(true);
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        return;
    case Screen::LookUp:
        ShowLookUpScreen();
        LED->setEnabled(true);
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        return;
    case Screen::Start:
        return;
    }
}

void Form2::runGuarded(const std::function<void()> &action)
{
    // The flag stays set after the user agreed: the next guarded item asks again.
    if (!DirtyFlag || agreesToDiscard(this))
        action();
}

// On Step 3 the print view closes first, then the window. On Step 2 the window closes only after
// runGuarded lets the action run.
void Form2::FinishBook()
{
    if (ScreenMode == Screen::LookUp) {
        if (frmGR)
            frmGR->close();
        // From the close event this close() does nothing: the window is closing.
        close();
        return;
    }
    // Step 2 ends the run as Step 3 does, once the person agreed to lose a
    // picture taken and not registered; the close event then asks no more.
    if (ScreenMode == Screen::Register) {
        runGuarded([this] {
            // The flag is set before close(), because the close event runs inside that call and
            // reads it.
            m_closeAgreed = true;
            close();
        });
        return;
    }
    if (DirtyFlag)
        agreesToDiscard(this);
}
