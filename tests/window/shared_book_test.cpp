// One book, more than one writer: two windows of the program on the same
// book, another program changing the file under a window, a lock left by a
// window that died, and a book made on Windows whose records name their
// pictures in another case. The book file is checked byte for byte: every
// record either window registered is in it once, numbered by its place.

#include "support/dialog_answerer.h"
#include "support/fault_files.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/picture_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

QString text(Form2 &w, const char *name) { return control<QLineEdit>(&w, name)->text(); }
QString label(Form2 &w, const char *name) { return control<QLabel>(&w, name)->text(); }

QString newRecord(int number, const QString &file, const QString &name)
{
    return recordLine(number, "\u3000", file, name);
}

} // namespace

class SharedBookTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void bothWindowsRegister();
    void correctionKeepsTheOtherWindowsRecord();
    void refusedCorrectionKeepsTheForm_data();
    void refusedCorrectionKeepsTheForm();
    void bothWindowsCorrectTheSameRecord();
    void correctionAfterTheItemsChanged();
    void unwrittenRecordMovesBehindTheOthers();
    void changedByAnotherProgram_data();
    void changedByAnotherProgram();
    void savingOverAChangedBook();
    void savingKeepsRecordsAnotherWindowAdded();
    void lockOfAWindowThatDiedIsTakenOver();
    void bookMadeOnWindows();

private:
    void openOnStep2(Form2 &w);
    // Drops the photo on List1, takes it and names the record.
    void take(Form2 &w, const QString &photo, const QString &name);
    QString photo(const QString &name, QSize size);
    // Steps to record 2 with << and >>, as a person reaches the last record.
    void showSecondRecord(Form2 &w);
    // The whole entry form as the person sees it.
    static QStringList form(Form2 &w);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
    QString folder;
    QString book;
    QString misago;
    QString tobi;
};

void SharedBookTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("book") && QDir(dir->path()).mkpath("photos"));
    folder = dir->filePath("book");
    book = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(book, bookBytes(bookLines()));
    writePicture(dir->filePath("book/a.jpg"), QSize(40, 30));
    writePicture(dir->filePath("book/b.jpg"), QSize(30, 40));
    misago = photo("misago.jpg", {50, 20});
    tobi = photo("tobi.jpg", {20, 50});
    dialogs = std::make_unique<DialogAnswerer>();
}

QString SharedBookTest::photo(const QString &name, QSize size)
{
    const QString path = dir->filePath("photos/" + name);
    writePicture(path, size);
    return path;
}

void SharedBookTest::openOnStep2(Form2 &w)
{
    w.show();
    chooseMenu(&w, "zrg");
    dialogs->choose(book);
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
}

void SharedBookTest::take(Form2 &w, const QString &photo, const QString &name)
{
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", name);
}

// Neither window's record is lost or numbered twice, whichever registers
// first; each picture is copied once.
void SharedBookTest::bothWindowsRegister()
{
    Form2 a, b;
    openOnStep2(a);
    openOnStep2(b);
    take(a, misago, "ミサゴ");
    take(b, tobi, "トビ");
    QCOMPARE(label(b, "Label6"), QStringLiteral("3"));

    click(&a, "Command3");
    QCOMPARE(readFile(book), bookBytes(bookLines() << newRecord(3, "misago.jpg", "ミサゴ")));
    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QStringList both = bookLines() << newRecord(3, "misago.jpg", "ミサゴ") << newRecord(4, "tobi.jpg", "トビ");
    QCOMPARE(readFile(book), bookBytes(both));
    QCOMPARE(label(b, "Label6"), QStringLiteral("4"));
    QCOMPARE(entries(b.List2), both.mid(10));

    // And back: the first window takes in the second's record too.
    take(a, photo("nosuri.jpg", {30, 30}), "ノスリ");
    click(&a, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QStringList three = QStringList(both) << newRecord(5, "nosuri.jpg", "ノスリ");
    QCOMPARE(readFile(book), bookBytes(three));
    QCOMPARE(entries(a.List2), three.mid(10));
    QCOMPARE(label(a, "Label6"), QStringLiteral("5"));
    QCOMPARE(readFile(dir->filePath("book/misago.jpg")), readFile(misago));
    QCOMPARE(readFile(dir->filePath("book/tobi.jpg")), readFile(tobi));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.jpg", "b.jpg", "misago.jpg", "nosuri.jpg", "tobi.jpg", "鳥類図鑑.tvx"}));
}

void SharedBookTest::correctionKeepsTheOtherWindowsRecord()
{
    Form2 a, b;
    openOnStep2(a);
    openOnStep2(b);
    take(a, misago, "ミサゴ");
    click(&a, "Command3");
    click(&b, "Command1");   // back to record 1
    typeText(&b, "Text8", "ニュウナイスズメ");
    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList expected = bookLines() << newRecord(3, "misago.jpg", "ミサゴ");
    expected[10] = recordLine(1, "よく見る", "a.jpg", "ニュウナイスズメ", {"林の中", "小"});
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(entries(b.List2), expected.mid(10));
}

void SharedBookTest::showSecondRecord(Form2 &w)
{
    click(&w, "Command1");
    click(&w, "Command2");
    QCOMPARE(label(w, "Label6"), QStringLiteral("2"));
}

QStringList SharedBookTest::form(Form2 &w)
{
    QStringList shown{label(w, "Label6"), text(w, "Text4"), text(w, "Text7"), text(w, "Text8")};
    for (int i = 0; i < 10; ++i)
        shown << control<QComboBox>(&w, QStringLiteral("Combo1(%1)").arg(i))->currentText();
    return shown << caption(&w, "Command3");
}

void SharedBookTest::refusedCorrectionKeepsTheForm_data()
{
    QTest::addColumn<bool>("firstWindowFirst");
    QTest::newRow("the first window writes first") << true;
    QTest::newRow("the second window writes first") << false;
}

// One window corrects record 1 and writes the whole book; the other, showing
// record 2 with a value changed, is refused and reads the book again: every
// box still holds what the person had, and the next press writes exactly
// that over the first window's correction.
void SharedBookTest::refusedCorrectionKeepsTheForm()
{
    QFETCH(bool, firstWindowFirst);
    Form2 a, b;
    openOnStep2(a);
    openOnStep2(b);
    Form2 &first = firstWindowFirst ? a : b;
    Form2 &second = firstWindowFirst ? b : a;

    click(&first, "Command1");
    pickEntry(&first, "Combo1(1)", 0);   // 大
    click(&first, "Command3");
    QStringList expected = bookLines();
    expected[10] = recordLine(1, "よく見る", "a.jpg", "スズメ", {"林の中", "大"});
    QCOMPARE(readFile(book), bookBytes(expected));

    showSecondRecord(second);
    pickEntry(&second, "Combo1(1)", 1);  // 小
    const QStringList onScreen = form(second);
    QCOMPARE(onScreen.mid(0, 6), (QStringList{"2", "\u3000", "b.jpg", "カモメ", "海辺", "小"}));
    dialogs->press(QMessageBox::Yes);
    click(&second, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY(dialogs->seen.constLast().text.contains(
        "記録 2 の修正は画面に残っています。読み直したあと、もう一度「修正登録」を押すと書き込みます。\n図鑑を読み直しますか？"));
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(form(second), onScreen);
    QCOMPARE(entries(second.List2), expected.mid(10));

    click(&second, "Command3");
    VERIFY_DIALOGS(*dialogs);
    expected[11] = recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "小"});
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(entries(second.List2), expected.mid(10));
}

// Both windows correct record 2: the second is told that the record itself
// was changed, and its own version is written only by the press after that.
void SharedBookTest::bothWindowsCorrectTheSameRecord()
{
    Form2 a, b;
    openOnStep2(a);
    openOnStep2(b);
    showSecondRecord(a);
    showSecondRecord(b);
    pickEntry(&a, "Combo1(1)", 1);   // 小
    click(&a, "Command3");
    QStringList byA = bookLines();
    byA[11] = recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "小"});
    QCOMPARE(readFile(book), bookBytes(byA));

    typeText(&b, "Text8", "ウミネコ");
    const QStringList onScreen = form(b);
    dialogs->press(QMessageBox::Yes);
    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY2(dialogs->seen.constLast().text.contains(
                 "\n記録 2 そのものも、ほかのウィンドウで変更されています。"
                 "もう一度「修正登録」を押すと、その変更の上に画面の内容を書き込みます。\n"),
             qPrintable(dialogs->seen.constLast().text));
    QCOMPARE(readFile(book), bookBytes(byA));
    QCOMPARE(form(b), onScreen);

    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList byB = bookLines();
    byB[11] = recordLine(2, "\u3000", "b.jpg", "ウミネコ", {"海辺", "大"});
    QCOMPARE(readFile(book), bookBytes(byB));
}

// Step 1 of another window renames an item and adds a value: the correction
// waiting on Step 2 keeps its values through the re-read and is written
// into the book with the new items.
void SharedBookTest::correctionAfterTheItemsChanged()
{
    Form2 make, registering;
    openOnStep2(registering);
    showSecondRecord(registering);
    pickEntry(&registering, "Combo1(1)", 1);   // 小
    const QStringList onScreen = form(registering);

    make.show();
    chooseMenu(&make, "zmk");
    dialogs->choose(book);
    click(&make, "Command4");
    typeText(&make, "Text1(1)", "からだ");
    dialogs->choose(book);
    dialogs->press(QMessageBox::Yes);
    dialogs->press(QMessageBox::Ok);
    click(&make, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList expected = bookLines();
    expected[1] = "からだ,大,小,";
    QCOMPARE(readFile(book), bookBytes(expected));

    dialogs->press(QMessageBox::Yes);
    click(&registering, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(form(registering), onScreen);
    QCOMPARE(control<QLineEdit>(&registering, "Text1(1)")->text(), QStringLiteral("からだ"));
    click(&registering, "Command3");
    VERIFY_DIALOGS(*dialogs);
    expected[11] = recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "小"});
    QCOMPARE(readFile(book), bookBytes(expected));
}

// A record whose append failed is held by its window only; when another
// window has appended meanwhile, it goes behind that record, renumbered, and
// its picture is not copied a second time.
void SharedBookTest::unwrittenRecordMovesBehindTheOthers()
{
    Form2 a, b;
    openOnStep2(a);
    openOnStep2(b);
    take(b, tobi, "トビ");
    QVERIFY(QFile::setPermissions(book, QFile::ReadOwner));
    dialogs->press(QMessageBox::Ok);
    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(caption(&b, "Command3"), captions::correctRecord());
    QVERIFY(QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readFile(book), bookBytes(bookLines()));

    take(a, misago, "ミサゴ");
    click(&a, "Command3");
    const QDateTime copied = QFileInfo(dir->filePath("book/tobi.jpg")).lastModified();
    click(&b, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QStringList expected = bookLines() << newRecord(3, "misago.jpg", "ミサゴ") << newRecord(4, "tobi.jpg", "トビ");
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(entries(b.List2), expected.mid(10));
    QCOMPARE(label(b, "Label6"), QStringLiteral("4"));
    QCOMPARE(QFileInfo(dir->filePath("book/tobi.jpg")).lastModified(), copied);
    QCOMPARE(QDir(folder).entryList({"tobi*"}), QStringList{"tobi.jpg"});
}

void SharedBookTest::changedByAnotherProgram_data()
{
    QTest::addColumn<QStringList>("changed");
    QStringList edited = bookLines();
    edited[11].replace("カモメ", "ウミネコ");
    QStringList items = bookLines() << newRecord(3, "c.jpg", "ヒバリ");
    items[1] = "大きさ,大,中,小,";
    QStringList trailing = bookLines();
    trailing.last() += "\r\n";
    QTest::newRow("a record edited") << edited;
    QTest::newRow("a record removed") << bookLines().mid(0, 11);
    QTest::newRow("replaced by another book")
        << (classLines({"色,白,黒,"}) << recordLine(1, "x", "z.jpg", "ハクチョウ", {"白"}));
    QTest::newRow("items changed, a record added") << items;
    QTest::newRow("a line end after the last record") << trailing;
}

// Nothing is written over another program's change, and nothing is copied
// for the record; the record stays on screen, and once the book is read
// again, the same press registers it in the changed book.
void SharedBookTest::changedByAnotherProgram()
{
    QFETCH(QStringList, changed);
    Form2 w;
    openOnStep2(w);
    take(w, misago, "ミサゴ");
    writeFile(book, bookBytes(changed));
    const auto before = snapshot(folder);

    dialogs->press(QMessageBox::No);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &told = dialogs->seen.constLast();
    QCOMPARE(told.title, QStringLiteral("図鑑登録メッセージ"));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QCOMPARE(told.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(told.text, QDir::toNativeSeparators(book)
                            + "\nこの図鑑ファイルは、読み込んだあとでほかのプログラムに変更されています。"
                              "その変更を消さないよう、何も書き込んでいません。\n"
                              "新しい記録は画面に残っています。読み直したあと、もう一度「新規登録」を押すと登録します。"
                              "\n図鑑を読み直しますか？");
    QCOMPARE(snapshot(folder), before);
    QCOMPARE(entries(w.List2), bookLines().mid(10));
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    QCOMPARE(text(w, "Text8"), QStringLiteral("ミサゴ"));
    QVERIFY(w.DirtyFlag);

    dialogs->press(QMessageBox::Yes);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(snapshot(folder), before);
    const qsizetype records = changed.size() - 10;
    QCOMPARE(label(w, "Label6"), QString::number(records + 1));
    QCOMPARE(text(w, "Text8"), QStringLiteral("ミサゴ"));
    QCOMPARE(text(w, "Text7"), QStringLiteral("misago.jpg"));
    QCOMPARE(control<QComboBox>(&w, "Combo1(0)")->itemText(0), changed.at(0).section(u',', 1, 1));

    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QStringList expected = changed;
    if (expected.last().endsWith("\r\n")) {
        // Such a file is written whole, as the program writes it.
        expected.last().chop(2);
    }
    expected << newRecord(int(records) + 1, "misago.jpg", "ミサゴ");
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(readFile(dir->filePath("book/misago.jpg")), readFile(misago));
    QVERIFY(!w.DirtyFlag);
}

// The Step 1 screen saving over the book it read: another program's change
// to it is not written over, and no backup is made either.
void SharedBookTest::savingOverAChangedBook()
{
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    dialogs->choose(book);
    click(&w, "Command4");
    typeText(&w, "Text1(1)", "体の大きさ");
    QStringList changed = bookLines();
    changed[0] = "住んでいるところ,海辺,林の中,草原,";
    writeFile(book, bookBytes(changed));

    dialogs->choose(book);
    dialogs->press(QMessageBox::Yes);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.constLast().title, QStringLiteral("図鑑保存メッセージ"));
    QVERIFY(dialogs->seen.constLast().text.endsWith("この画面の分類は保存していません。別の名前で保存すれば残せます。"));
    QCOMPARE(readFile(book), bookBytes(changed));
    QVERIFY(!QFileInfo::exists(dir->filePath("book/鳥類図鑑BK.tvx")));
    QVERIFY(w.DirtyFlag);
    QCOMPARE(text(w, "Text1(1)"), QStringLiteral("体の大きさ"));
}

void SharedBookTest::savingKeepsRecordsAnotherWindowAdded()
{
    Form2 make, registering;
    make.show();
    chooseMenu(&make, "zmk");
    dialogs->choose(book);
    click(&make, "Command4");
    typeText(&make, "Text1(1)", "からだ");
    openOnStep2(registering);
    take(registering, misago, "ミサゴ");
    click(&registering, "Command3");
    const QByteArray withMisago = readFile(book);

    dialogs->choose(book);
    dialogs->press(QMessageBox::Yes);
    dialogs->press(QMessageBox::Ok);
    click(&make, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.constLast().text, QStringLiteral("バックアップを作成しました"));
    QStringList expected = bookLines() << newRecord(3, "misago.jpg", "ミサゴ");
    expected[1] = "からだ,大,小,";
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(readFile(dir->filePath("book/鳥類図鑑BK.tvx")), withMisago);

    // The registering window takes the new items' book as changed.
    take(registering, tobi, "トビ");
    dialogs->press(QMessageBox::No);
    click(&registering, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(book), bookBytes(expected));
}

// A lock whose window is gone (its process ended) does not block the book;
// a lock is never left behind.
void SharedBookTest::lockOfAWindowThatDiedIsTakenOver()
{
    QProcess gone;
    gone.start("sleep", {"0.1"});
    QVERIFY(gone.waitForStarted());
    const qint64 goneId = gone.processId();
    QVERIFY(gone.waitForFinished());
    // The lock as a window writes it, with the number of a process that ended.
    const QString lock = book + ".lock";
    QByteArray held;
    {
        QLockFile mine(lock);
        QVERIFY(mine.tryLock());
        held = readFile(lock);
    }
    held.replace(0, held.indexOf('\n'), QByteArray::number(goneId));
    writeFile(lock, held);
    Form2 w;
    openOnStep2(w);
    take(w, misago, "ミサゴ");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(book), bookBytes(bookLines() << newRecord(3, "misago.jpg", "ミサゴ")));
    QVERIFY(!QFileInfo::exists(lock));
}

// Records naming A.JPG where the file is a.jpg: the record view, what
// printing reads and the HTML page find the file; the book stays as it is.
void SharedBookTest::bookMadeOnWindows()
{
    QStringList lines = bookLines();
    lines[10].replace("a.jpg", "A.JPG");
    writeFile(book, bookBytes(lines));
    UrlCatcher browser;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrs");
    dialogs->choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    clickListEntry(&w, "List1", 0);
    QVERIFY(!w.MissingPictureShown);
    QCOMPARE(w.Picture1->pixelSize(), QSize(40, 30));
    QCOMPARE(w.Picture1->sourceFile(), dir->filePath("book/a.jpg"));

    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
    typeText(&w, "Text101", "鳥");
    const QString page = dir->filePath("book/鳥.html");
    dialogs->choose(page);
    click(&w, "Command101");
    VERIFY_DIALOGS(*dialogs);
    const QByteArray html = readFile(page);
    QVERIFY2(html.contains("<a href='a.jpg' ><IMG src='a.jpg'BORDER=0 height= 154.5455 width= 200>"), html.constData());
    QVERIFY(!html.contains("A.JPG"));
    QCOMPARE(readFile(book), bookBytes(lines));
}

QTEST_MAIN(SharedBookTest)
#include "shared_book_test.moc"
