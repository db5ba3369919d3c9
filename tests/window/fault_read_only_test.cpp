// A folder that refuses writes: saving a book, registering a record and
// exporting an HTML page into it each tell the user once what could not be
// written, change no file that was there, and work once the folder is
// writable again.

#include "support/dialog_answerer.h"
#include "support/fault_files.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "book/book_file.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

// Each slot drives a real Form2 through a step that writes to disk, makes the target folder
// read-only for the length of a ReadOnlyFolder scope, and checks the failure. After the braces
// close, it repeats the same clicks and checks that they now succeed.
class FaultReadOnlyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savingOverABook();
    void savingANewBook();
    void registering_data();
    void registering();
    void exportingHtml_data();
    void exportingHtml();

private:
    // Held by pointer so that init can replace it for each test function; the QTemporaryDir being
    // replaced is destroyed, and its files with it.
    std::unique_ptr<QTemporaryDir> dir;
    QString folder;   // the book's folder
    QString book;
    QString photo;    // outside the book's folder
};

// Qt Test runs this before every test function and every data row. Each one therefore starts from
// the same book, an existing backup, the two record pictures a.jpg and b.jpg, and a photo outside
// the book folder.
void FaultReadOnlyTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("book"));
    folder = dir->filePath("book");
    book = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(book, bookBytes(bookLines()));
    // With a backup already there, the save test can show that a failed save leaves it unchanged
    // and that a later save replaces it with the old book.
    writeFile(bookfile::backupPath(book), "an older backup");
    writePicture(dir->filePath("book/a.jpg"), QSize(40, 30));
    writePicture(dir->filePath("book/b.jpg"), QSize(30, 40));
    photo = dir->filePath("メジロ.jpg");
    writePicture(photo, QSize(50, 20));
}

// The book is opened on the Step 1 screen and then saved over itself.
void FaultReadOnlyTest::savingOverABook()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    dialogs.choose(book);
    click(&w, "Command4");
    VERIFY_DIALOGS(dialogs);
    {
        ReadOnlyFolder readOnly(folder);
        const auto before = snapshot(folder);
        dialogs.clear();
        dialogs.choose(book);
        // Answers are used in queue order: the file dialog takes the path, the question that
        // follows takes Yes, and the warning takes Ok.
        dialogs.press(QMessageBox::Yes);
        dialogs.press(QMessageBox::Ok);
        click(&w, "Command3");
        VERIFY_DIALOGS(dialogs);
        // Three dialogs in all. The warning is at index 2 and must name the backup path.
        QCOMPARE(dialogs.seen.size(), 3);
        const SeenDialog &told = dialogs.seen.at(2);
        QVERIFY2(told.text.contains(bookfile::backupPath(book)), qPrintable(told.text));
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(snapshot(folder), before);   // nothing changed, nothing left behind
        // The failed save leaves DirtyFlag set, so the work still counts as unsaved.
        QVERIFY(w.DirtyFlag);
    }
    // Writable again, the same click saves with a backup.
    const QByteArray old = readFile(book);
    dialogs.choose(book);
    dialogs.press(QMessageBox::Yes);
    dialogs.press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.last().text, QStringLiteral("バックアップを作成しました"));
    // The backup now holds the book as it was before this save, replacing the text written in
    // init, and the book is rewritten with the same lines.
    QCOMPARE(readFile(bookfile::backupPath(book)), old);
    QCOMPARE(readFile(book), bookBytes(bookLines()));
    QVERIFY(!w.DirtyFlag);
}

// A book that was never saved: Text2 holds its name, and it goes to a path that does not exist
// yet.
void FaultReadOnlyTest::savingANewBook()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    const QString path = QDir(folder).filePath("野鳥図鑑.tvx");
    {
        ReadOnlyFolder readOnly(folder);
        const auto before = snapshot(folder);
        dialogs.choose(path);
        dialogs.press(QMessageBox::Ok);
        click(&w, "Command3");
        VERIFY_DIALOGS(dialogs);
        // Two dialogs only, the file choice and the warning naming the new path; no question is
        // answered.
        QCOMPARE(dialogs.seen.size(), 2);
        QVERIFY2(dialogs.seen.at(1).text.contains(path), qPrintable(dialogs.seen.at(1).text));
        QCOMPARE(snapshot(folder), before);
        QVERIFY(w.DirtyFlag);
        // The save caption and the typed name both stay, so the user can press save again.
        QCOMPARE(caption(&w, "Command3"), captions::save());
        QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("野鳥"));
    }
    // Only the file choice is queued, so the retry must succeed without any message.
    dialogs.choose(path);
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(QFile::exists(path));
    QVERIFY(!w.DirtyFlag);
}

void FaultReadOnlyTest::registering_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::newRow("a new record") << true;
    QTest::newRow("a correction") << false;
}

void FaultReadOnlyTest::registering()
{
    QFETCH(bool, isNew);
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(book);
    click(&w, "Command5");
    if (isNew) {
        dropFiles(&w, "List1", {photo});
        clickListEntry(&w, "List1", 0);
    } else {
        click(&w, "Command1");   // back to record 1
    }
    typeText(&w, "Text8", "メジロ");
    VERIFY_DIALOGS(dialogs);
    // For a new record, the expected line is record 3 with the photo's file name; for a
    // correction, it is record 1 with only its name changed.
    const QString line = isNew ? QStringLiteral("3,\u3000,メジロ.jpg,メジロ,,,,,,,,,,,")
                               : QStringLiteral("1,よく見る,a.jpg,メジロ,林の中,小,,,,,,,,,");
    {
        ReadOnlyFolder readOnly(folder);
        const auto before = snapshot(folder);
        // Clearing drops the dialogs seen while the book was opened, so index 0 is the first
        // dialog of this click.
        dialogs.clear();
        dialogs.press(QMessageBox::Ok);
        click(&w, "Command3");
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(dialogs.seen.size(), 1);
        // For a new record, the one warning names the photo's copy in the book folder; for a
        // correction, it names the book.
        QVERIFY2(dialogs.seen.at(0).text.contains(isNew ? QDir(folder).filePath("メジロ.jpg") : book),
                 qPrintable(dialogs.seen.at(0).text));
        QCOMPARE(dialogs.seen.at(0).icon, QMessageBox::Warning);
        QCOMPARE(snapshot(folder), before);
        QVERIFY(w.DirtyFlag);
        // The caption and enabled state stay as they were, so the same button can register the
        // record again.
        QCOMPARE(caption(&w, "Command3"), isNew ? captions::newRecord() : captions::correctRecord());
        QVERIFY(control<QWidget>(&w, "Command3")->isEnabled());
    }
    // Writable again, the same click registers.
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    // The first ten lines come before the records, so index 10 is record 1 and mid(10) is what
    // List2 lists.
    QStringList expected = bookLines();
    if (isNew)
        expected << line;
    else
        expected[10] = line;
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(entries(w.List2), expected.mid(10));
    if (isNew)
        QCOMPARE(readFile(QDir(folder).filePath("メジロ.jpg")), readFile(photo));
    QVERIFY(!w.DirtyFlag);
}

void FaultReadOnlyTest::exportingHtml_data()
{
    QTest::addColumn<bool>("pageExists");
    QTest::newRow("a new page") << false;
    QTest::newRow("over an existing page") << true;
}

void FaultReadOnlyTest::exportingHtml()
{
    QFETCH(bool, pageExists);
    QVERIFY(QDir(dir->path()).mkpath("web"));
    const QString web = dir->filePath("web");
    const QString page = dir->filePath("web/鳥.html");
    if (pageExists)
        writeFile(page, "<html>an older page</html>");
    // UrlCatcher keeps the URLs the window hands to QDesktopServices, so the test can see whether
    // and which page would be shown.
    UrlCatcher browser;
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
    typeText(&w, "Text101", "鳥");
    VERIFY_DIALOGS(dialogs);
    {
        ReadOnlyFolder readOnly(web);
        const auto before = snapshot(web);
        dialogs.clear();
        dialogs.choose(page);
        if (pageExists)
            dialogs.press(QMessageBox::Yes);
        dialogs.press(QMessageBox::Ok);
        click(&w, "Command101");
        VERIFY_DIALOGS(dialogs);
        // The warning comes last, after the file choice and, when a page already exists, after the
        // overwrite question.
        QCOMPARE(dialogs.seen.size(), pageExists ? 3 : 2);
        QVERIFY2(dialogs.seen.last().text.contains(page), qPrintable(dialogs.seen.last().text));
        QCOMPARE(dialogs.seen.last().icon, QMessageBox::Warning);
        QCOMPARE(snapshot(web), before);
        QVERIFY(browser.opened.isEmpty());   // no older page shown as if it were new
    }
    dialogs.choose(page);
    if (pageExists)
        dialogs.press(QMessageBox::Yes);
    click(&w, "Command101");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(readFile(page).contains(bookBytes({"カモメ"})));   // the page is in CP932
    // The page is asked to be opened exactly once, and only after it was written.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

QTEST_MAIN(FaultReadOnlyTest)
#include "fault_read_only_test.moc"
