// Hostile book files: opened on each screen that opens a book, they leave
// the file as it was, tell the user at most once what is wrong with it, and
// the window goes on working with the next book.

#include "support/dialog_answerer.h"
#include "support/fault_files.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace testsupport;

namespace {

QStringList goodLines()
{
    QStringList lines = classLines({"住んでいるところ,海辺,林の中,", "大きさ,大,小,"});
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ", {"林の中"}) << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺"});
    return lines;
}

// The good book with its lines ended by end instead of CR LF.
QByteArray withLineEnds(const char *end)
{
    return bookBytes(goodLines()).replace("\r\n", end);
}

struct Screen {
    const char *name;
    const char *menu;     // the menu item that sets the screen up
    const char *opener;   // the button that opens a book there
};

const Screen kScreens[] = {{"Step 1", "zmk", "Command4"}, {"Step 2", "zrg", "Command5"}, {"Step 3", "zrs", "Command5"}};

// Opens path on the screen; a book still open there is closed first. With
// warned, the message that the open shows is answered.
void openOn(Form2 &w, DialogAnswerer &dialogs, const QString &screen, const QString &opener, const QString &path,
            bool warned = false)
{
    // Command5 is made with the step screens, when the first is shown.
    const auto *openClose = w.findChild<QPushButton *>("Command5");
    if (opener == "Command5" && openClose && openClose->text() == captions::closeBook())
        click(&w, "Command5");
    if (w.ScreenMode == Form2::Screen::Start)
        chooseMenu(&w, screen);
    dialogs.choose(path);
    if (warned)
        dialogs.press(QMessageBox::Ok);
    click(&w, opener);
}

} // namespace

class FaultBookFilesTest : public QObject {
    Q_OBJECT
private slots:
    void hostileFileIsOpenedSafely_data();
    void hostileFileIsOpenedSafely();
    void registrationKeepsEveryByteBefore_data();
    void registrationKeepsEveryByteBefore();
};

void FaultBookFilesTest::hostileFileIsOpenedSafely_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");   // a part of the one message shown; empty: none
    QTest::addColumn<int>("records");       // records read; -1: the book is refused

    QByteArray invalid = bookBytes(goodLines());
    invalid.replace(bookBytes({"カモメ"}), "\xA0\xFF\x81");   // no CP932 character starts with these
    QByteArray nul = bookBytes(goodLines());
    nul.replace(bookBytes({"よく"}), bookBytes({"よく"}) + '\0');
    QStringList many = classLines({});
    for (int k = 1; k <= 1990; ++k)
        many << recordLine(k, "c", "f.jpg", "n");
    // One line of 5 MB without a line end: a file that is no book at all.
    QByteArray huge;
    while (huge.size() < 5 * 1024 * 1024)
        huge += bookBytes({"とても長い行の中のことば"}) + ',';

    const struct {
        const char *name;
        QByteArray bytes;
        QString message;
        int records;
    } files[] = {
        {"invalid CP932 bytes", invalid, QStringLiteral("12 行目"), 2},
        // No text has a NUL: a file with one is no book, and is not read as one.
        {"a NUL byte", nul, QStringLiteral("文字ではないバイトがあります"), 0},
        {"a 5 MB single line", huge, QString(), 0},
        {"2000 lines", bookBytes(many), QStringLiteral("2000 行"), -1},
        {"only CR line ends", withLineEnds("\r"), QString(), 2},
        {"only LF line ends", withLineEnds("\n"), QString(), 2},
        {"a UTF-8 BOM", "\xEF\xBB\xBF" + bookBytes(goodLines()), QStringLiteral("1 行目"), 2},
    };
    for (const Screen &screen : kScreens)
        for (const auto &file : files)
            QTest::addRow("%s, %s", screen.name, file.name) << file.bytes << file.message << file.records;
}

void FaultBookFilesTest::hostileFileIsOpenedSafely()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, records);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const Screen &screen = *std::find_if(std::begin(kScreens), std::end(kScreens),
                                         [&](const Screen &s) { return tag.startsWith(s.name); });

    QTemporaryDir dir;
    const QString hostile = dir.filePath("壊れた図鑑.tvx");
    const QString good = dir.filePath("鳥類図鑑.tvx");
    writeFile(hostile, bytes);
    writeFile(good, bookBytes(goodLines()));
    const auto before = snapshot(dir.path());

    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    openOn(w, dialogs, screen.menu, screen.opener, hostile, !message.isEmpty());
    VERIFY_DIALOGS(dialogs);
    if (!message.isEmpty()) {
        QCOMPARE(dialogs.seen.size(), 2);
        QVERIFY2(dialogs.seen.at(1).text.contains(message), qPrintable(dialogs.seen.at(1).text));
        QCOMPARE(dialogs.seen.at(1).icon, QMessageBox::Warning);
    }
    if (records < 0) {
        QCOMPARE(w.book.path(), QString());
        QCOMPARE(w.List2->count(), 0);
    } else {
        QCOMPARE(w.book.path(), hostile);
        QCOMPARE(w.List2->count(), records);
    }
    VERIFY_UNDAMAGED(before, dir.path());

    // The window goes on with a good book.
    openOn(w, dialogs, screen.menu, screen.opener, good);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(w.book.path(), good);
    QCOMPARE(entries(w.List2), goodLines().mid(10));
    QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("鳥類図鑑"));
    VERIFY_UNDAMAGED(before, dir.path());
}

void FaultBookFilesTest::registrationKeepsEveryByteBefore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("warned");
    QByteArray invalid = bookBytes(goodLines());
    invalid.replace(bookBytes({"カモメ"}), "\xA0");
    QTest::newRow("invalid CP932 bytes") << invalid << true;
    QTest::newRow("only CR line ends") << withLineEnds("\r") << false;
    QTest::newRow("a UTF-8 BOM") << "\xEF\xBB\xBF" + bookBytes(goodLines()) << true;
}

// A record registered into such a book is appended after the bytes that
// are there; not one of them changes.
void FaultBookFilesTest::registrationKeepsEveryByteBefore()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("book"));
    const QString book = dir.filePath("book/壊れた図鑑.tvx");
    const QString photo = dir.filePath("メジロ.jpg");
    writeFile(book, bytes);
    writePicture(photo, QSize(30, 20));

    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    openOn(w, dialogs, "zrg", "Command5", book, warned);
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "メジロ");
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readFile(book), bytes + "\r\n" + bookBytes({"3,\u3000,メジロ.jpg,メジロ,,,,,,,,,,,"}));
    QCOMPARE(readFile(dir.filePath("book/メジロ.jpg")), readFile(photo));
    QVERIFY(!w.DirtyFlag);
}

QTEST_MAIN(FaultBookFilesTest)
#include "fault_book_files_test.moc"
