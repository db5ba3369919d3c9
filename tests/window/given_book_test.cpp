// A book file given to the program at start, as a file manager passes the
// book double-clicked: it opens on the look-up screen with every record
// listed, exactly as 図鑑で調べる, 図鑑を開く and 全ての画像の表示 leave the
// window; a file that cannot be opened as a book is told about on the start
// screen, in the words the open dialog's choice would get. The window gets
// the book through OpenGivenBook, as main() hands it over once the start
// screen is up; tests/package/open_book_on_x.sh starts the program itself
// with a book, as xdg-open does.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"
#include "lookup/look_up_step.h"

#include "platform/sample_folder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

QString sampleFolder() { return QDir::cleanPath(QFINDTESTDATA("../../samples/鳥類図鑑")); }

// What a person sees of the window, and what the next action depends on,
// one line a control, so that a difference names the control.
QStringList shownState(Form2 &w)
{
    QStringList state{
        "title=" + w.windowTitle(),
        "screen=" + QString::number(int(w.ScreenMode)),
        "book=" + w.book.path(),
        "folder=" + w.BookFolder,
        "dialog name=" + w.CommonDialog1.FileName,
        "open=" + QString::number(w.BookOpen) + QString::number(w.DirtyFlag) + QString::number(w.lookUpStep && w.lookUpStep->filterApplied()),
        "List1=" + entries(w.List1).join(u'|'),
        "List2=" + entries(w.List2).join(u'|'),
        "List3=" + entries(w.List3).join(u'|'),
    };
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command10", "Command11"}) {
        const auto *button = control<QPushButton>(&w, name);
        state << QStringLiteral("%1=%2 %3%4").arg(name, button->text()).arg(button->isVisible()).arg(button->isEnabled());
    }
    for (const char *name : {"Label6", "Label20", "Label21", "SieveLine"}) {
        const auto *label = control<QLabel>(&w, name);
        state << QStringLiteral("%1=%2 %3").arg(name, label->text()).arg(label->isVisible());
    }
    state << "Text2=" + control<QLineEdit>(&w, "Text2")->text();
    for (int i = 0; i < 10; ++i)
        state << QStringLiteral("item %1=%2: %3").arg(i).arg(w.Text1[i]->text(),
                                                            comboEntries(&w, QStringLiteral("Combo1(%1)").arg(i)).join(u'|'));
    return state;
}

QString shownDialogs(const QList<SeenDialog> &seen)
{
    QStringList shown;
    for (const SeenDialog &dialog : seen)
        if (dialog.kind == SeenDialog::Kind::Message)
            shown << QStringLiteral("%1 / %2 / %3").arg(dialog.title, dialog.text).arg(int(dialog.icon));
    return shown.join(u'\n');
}

// What the person's route shows: 図鑑で調べる, 図鑑を開く with path chosen in
// the dialog, and with listAll 全ての画像の表示; the message boxes are
// answered with OK (answers: how many). The answerer goes with the window:
// two at once would both take the next dialog.
struct ByHand {
    QStringList state;
    QString dialogs;
    bool answered = false;   // every answer was used, and nothing else came
};
ByHand openByHand(const QString &path, int answers, bool listAll)
{
    DialogAnswerer clicked;
    Form2 w;
    w.show();
    click(&w, "Command6(2)");
    clicked.choose(path);
    for (int i = 0; i < answers; ++i)
        clicked.press(QMessageBox::Ok);
    click(&w, "Command5");
    if (listAll)
        click(&w, "Command4");
    if (!clicked.allAnswered())
        qWarning("%s", qPrintable(clicked.report()));
    return {listAll ? shownState(w) : QStringList(), shownDialogs(clicked.seen), clicked.allAnswered()};
}

} // namespace

class GivenBookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAsThePersonWould_data();
    void opensAsThePersonWould();
    void theSampleListsItsTwelveBirds();
    void refusedOnTheStartScreen_data();
    void refusedOnTheStartScreen();

private:
    QTemporaryDir dir;
};

void GivenBookTest::initTestCase()
{
    QCOMPARE(samplefolder::copyFolder(sampleFolder(), dir.filePath("鳥類図鑑")), QString());
    QStringList oddLine = classLines({"色,赤,青,"});
    oddLine << recordLine(1, "c", "a.jpg", "スズメ", {"赤"});
    QByteArray odd = bookBytes(oddLine);
    odd.append("\r\n2,\x85\x7f,b.jpg,X,,,,,,,,,,,");   // a pair that CP932 does not assign
    writeFile(dir.filePath("odd byte.tvx"), odd);
    writeFile(dir.filePath("empty.tvx"), bookBytes(classLines({"色,赤,"})));
}

void GivenBookTest::opensAsThePersonWould_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("warned");   // about bytes it cannot read, once the book is open
    QTest::newRow("the sample") << "鳥類図鑑/鳥類図鑑.tvx" << false;
    QTest::newRow("a byte it cannot read") << "odd byte.tvx" << true;
    QTest::newRow("no records") << "empty.tvx" << false;
}

void GivenBookTest::opensAsThePersonWould()
{
    QFETCH(QString, book);
    QFETCH(bool, warned);
    const QString path = dir.filePath(book);

    const ByHand byHand = openByHand(path, warned ? 1 : 0, true);
    QVERIFY(byHand.answered);

    DialogAnswerer given;
    if (warned)
        given.press(QMessageBox::Ok);
    Form2 w;
    w.show();
    w.OpenGivenBook(path);
    VERIFY_DIALOGS(given);

    QCOMPARE(shownState(w), byHand.state);
    QCOMPARE(shownDialogs(given.seen), byHand.dialogs);
    QCOMPARE(w.ScreenMode, Screen::LookUp);
    // The next dialog starts where the book is, as after a choice.
    QCOMPARE(w.BookFolder, QFileInfo(path).absolutePath());
}

void GivenBookTest::theSampleListsItsTwelveBirds()
{
    Form2 w;
    w.show();
    w.OpenGivenBook(dir.filePath("鳥類図鑑/鳥類図鑑.tvx"));
    QCOMPARE(w.List1->count(), 12);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("スズメ"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavinex3・・・図鑑で調べる(Step 3)"));
}

void GivenBookTest::refusedOnTheStartScreen_data()
{
    // The book given, and whether a person could choose it in the open
    // dialog: then the message must be the one that choice gets.
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("choosable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nothing here.tvx" << false << "この図鑑ファイルを読めません。";
    QTest::newRow("a folder") << "鳥類図鑑" << false << "フォルダです";
    QTest::newRow("unreadable") << "locked.tvx" << true << "この図鑑ファイルを読めません。";
    QTest::newRow("too many lines") << "big.tvx" << true << "開きません。";
}

void GivenBookTest::refusedOnTheStartScreen()
{
    QFETCH(QString, book);
    QFETCH(bool, choosable);
    QFETCH(QString, reason);
    const QString path = dir.filePath(book);
    if (book == QStringLiteral("locked.tvx")) {
        writeFile(path, bookBytes(classLines({})));
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    } else if (book == QStringLiteral("big.tvx")) {
        QStringList lines = classLines({});
        for (int k = 1; k <= 992; ++k)
            lines << recordLine(k, "c", "f.jpg", "n");
        writeFile(path, bookBytes(lines));
    }

    // The person's route first: its window would lie over this one.
    const ByHand byHand = choosable ? openByHand(path, 1, false) : ByHand{{}, {}, true};
    QVERIFY(byHand.answered);

    DialogAnswerer given;
    given.press(QMessageBox::Ok);
    Form2 w;
    w.show();
    w.OpenGivenBook(path);
    VERIFY_DIALOGS(given);
    QCOMPARE(given.seen.size(), 1);
    QCOMPARE(given.seen.at(0).title, QStringLiteral("図鑑選択メッセージ"));
    QCOMPARE(given.seen.at(0).icon, QMessageBox::Warning);
    QVERIFY(given.seen.at(0).text.startsWith(QDir::toNativeSeparators(path) + u'\n'));
    QVERIFY2(given.seen.at(0).text.contains(reason), qPrintable(given.seen.at(0).text));
    if (choosable)
        QCOMPARE(shownDialogs(given.seen), byHand.dialogs);
    QCOMPARE(w.ScreenMode, Screen::Start);
    QVERIFY(control<QToolButton>(&w, "Command6(2)")->isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Folioma  Tavinex-3  v.151.0"));
    QCOMPARE(w.book.path(), QString());
    QVERIFY(!w.BookOpen);
}

QTEST_MAIN(GivenBookTest)
#include "given_book_test.moc"
