// The books used last, by a person's route: books opened, the window closed
// and the program started again (a new window) — the first open dialog
// begins in the last book's folder, and すること → 最近使った図鑑 opens each
// book again on the step it was used on. A book gone meanwhile is dropped
// from the list with a word. The list lives in the test's own settings
// folder ($XDG_CONFIG_HOME, which run_test.sh makes).

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <memory>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

QString settingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("tavinex3/tavinex3.conf");
}

// The captions of the entries RecentBook(0), RecentBook(1), ... there are.
QStringList recentEntries(Form2 &w)
{
    QStringList captions;
    for (int k = 0;; ++k) {
        auto *entry = w.findChild<QAction *>(QStringLiteral("RecentBook(%1)").arg(k));
        if (!entry)
            return captions;
        captions << entry->text();
    }
}

const char *menuOf(Screen screen)
{
    return screen == Screen::Make ? "zmk" : screen == Screen::Register ? "zrg" : "zrs";
}

} // namespace

Q_DECLARE_METATYPE(Screen)

class RecentBooksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void openedBooksAreOfferedAtTheNextStart();
    void chosenBookOpensOnItsStep_data();
    void chosenBookOpensOnItsStep();
    void goneBookIsDroppedWithAWord();

private:
    // A book of two records in folder/name.tvx.
    QString makeBook(const QString &folder, const QString &name);
    // Opens path on screen as a person does: the screen from the menu bar,
    // then 図鑑の修正 or 図鑑を開く and the file chosen in the dialog.
    void openOn(Form2 &w, Screen screen, const QString &path);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void RecentBooksTest::init()
{
    // Each case starts as a first start does: nothing remembered.
    QFile::remove(settingsFile());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    dialogs = std::make_unique<DialogAnswerer>();
}

QString RecentBooksTest::makeBook(const QString &folder, const QString &name)
{
    QDir().mkpath(dir->filePath(folder));
    const QString path = dir->filePath(folder + "/" + name + ".tvx");
    writeFile(path, bookBytes(classLines({"色,赤,白,"}) + QStringList{recordLine(1, "庭", "a.jpg", "スズメ"),
                                                                     recordLine(2, "池", "b.jpg", "カモ")}));
    return path;
}

void RecentBooksTest::openOn(Form2 &w, Screen screen, const QString &path)
{
    w.show();
    chooseMenu(&w, menuOf(screen));
    dialogs->choose(path);
    click(&w, screen == Screen::Make ? "Command4" : "Command5");
}

void RecentBooksTest::openedBooksAreOfferedAtTheNextStart()
{
    // A folder's name that looks like markup shows as it is in the entry's tip.
    const QString birds = makeBook("鳥", "野鳥"), insects = makeBook("<b>虫</b>", "昆虫"), plants = makeBook("草", "植物");
    {
        Form2 w;
        QVERIFY(!control<QMenu>(&w, "RecentBooks")->isEnabled());   // nothing used yet
        openOn(w, Screen::Register, birds);
        openOn(w, Screen::LookUp, insects);
        openOn(w, Screen::Make, plants);
        VERIFY_DIALOGS(*dialogs);
        // Offered at once in this window too.
        QCOMPARE(recentEntries(w).size(), 3);
    }
    QVERIFY(QFileInfo(settingsFile()).isFile());

    Form2 w;
    w.show();
    QVERIFY(control<QMenu>(&w, "RecentBooks")->isEnabled());
    QCOMPARE(recentEntries(w), (QStringList{"&1 植物（図鑑を作る）", "&2 昆虫（図鑑で調べる）", "&3 野鳥（図鑑に登録）"}));
    QCOMPARE(QTextDocumentFragment::fromHtml(control<QAction>(&w, "RecentBook(1)")->toolTip()).toPlainText(),
             QDir::toNativeSeparators(insects));
    // The first open dialog of the start begins where the last book is; a
    // save dialog never starts in the samples.
    chooseMenu(&w, "zrs");
    dialogs->cancel();
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().folder, dir->filePath("草"));

    // Opened again, a book moves to the top with its new step, once.
    openOn(w, Screen::LookUp, birds);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(recentEntries(w), (QStringList{"&1 野鳥（図鑑で調べる）", "&2 植物（図鑑を作る）", "&3 昆虫（図鑑で調べる）"}));
}

void RecentBooksTest::chosenBookOpensOnItsStep_data()
{
    QTest::addColumn<Screen>("step");
    QTest::addColumn<bool>("unsavedWork");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Step 1") << Screen::Make << false << QMessageBox::NoButton;
    QTest::newRow("Step 2") << Screen::Register << false << QMessageBox::NoButton;
    QTest::newRow("Step 3") << Screen::LookUp << false << QMessageBox::NoButton;
    QTest::newRow("Step 2 over unsaved work, agreed") << Screen::Register << true << QMessageBox::Ok;
    QTest::newRow("Step 3 over unsaved work, cancelled") << Screen::LookUp << true << QMessageBox::Cancel;
}

// The entry opens its book as the person would: the step's screen set up,
// then the book opened as though chosen in that screen's open dialog. Unsaved
// work is asked about first, as every menu item that leaves a screen asks.
void RecentBooksTest::chosenBookOpensOnItsStep()
{
    QFETCH(Screen, step);
    QFETCH(bool, unsavedWork);
    QFETCH(QMessageBox::StandardButton, answer);
    const QString path = makeBook("鳥", "野鳥");
    {
        Form2 w;
        openOn(w, step, path);
    }
    Form2 w;
    w.show();
    if (unsavedWork) {
        chooseMenu(&w, "zmk");
        typeText(&w, "Text2", "新しい図鑑");
        dialogs->press(answer);
    }
    chooseMenu(&w, "RecentBook(0)");
    VERIFY_DIALOGS(*dialogs);
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(w.ScreenMode, Screen::Make);
        QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("新しい図鑑"));
        return;
    }
    QCOMPARE(w.ScreenMode, step);
    QCOMPARE(w.book.path(), path);
    QCOMPARE(w.List2->count(), 2);
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("野鳥"));
    QCOMPARE(control<QMenu>(&w, "LED")->isEnabled(), step != Screen::Make);
    if (step != Screen::Make) {
        QCOMPARE(caption(&w, "Command5"), captions::closeBook());
        QCOMPARE(control<QWidget>(&w, "Command1")->isEnabled(), step == Screen::Register);
    }
    // The next dialog starts in the book's folder, as after a choice.
    QCOMPARE(w.BookFolder, dir->filePath("鳥"));
}

void RecentBooksTest::goneBookIsDroppedWithAWord()
{
    const QString kept = makeBook("虫", "昆虫"), gone = makeBook("鳥", "野鳥");
    {
        Form2 w;
        openOn(w, Screen::LookUp, kept);
        openOn(w, Screen::Register, gone);
    }
    QVERIFY(QDir(dir->filePath("鳥")).removeRecursively());

    Form2 w;
    w.show();
    // Its folder gone, the last book leaves the first dialog to the one before.
    chooseMenu(&w, "zrs");
    dialogs->cancel();
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().folder, dir->filePath("虫"));
    chooseMenu(&w, "st");

    QCOMPARE(recentEntries(w), (QStringList{"&1 野鳥（図鑑に登録）", "&2 昆虫（図鑑で調べる）"}));
    dialogs->press(QMessageBox::Ok);
    chooseMenu(&w, "RecentBook(0)");
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &told = dialogs->seen.last();
    QCOMPARE(told.text, QDir::toNativeSeparators(gone)
                            + QStringLiteral("\nこの図鑑はもうありません。最近使った図鑑の一覧から外しました。"));
    QCOMPARE(told.title, QStringLiteral("図鑑選択メッセージ"));
    QCOMPARE(told.icon, QMessageBox::Information);
    QCOMPARE(w.ScreenMode, Screen::Start);
    QCOMPARE(recentEntries(w), QStringList{"&1 昆虫（図鑑で調べる）"});

    Form2 next;
    QCOMPARE(recentEntries(next), QStringList{"&1 昆虫（図鑑で調べる）"});
}

QTEST_MAIN(RecentBooksTest)
#include "recent_books_test.moc"
