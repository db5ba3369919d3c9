// Files that go away under the open window: the book file deleted or
// replaced by a folder after it was opened, a picture deleted between its
// drop and its click or between its registration and its look-up, and a
// picture that is a truncated JPEG. Nothing that was there is damaged, the
// user is told once (or not at all, where a placeholder picture says it),
// and the window goes on working.

#include "support/dialog_answerer.h"
#include "support/fault_files.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/state_captions.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

// A JPEG's bytes cut to size bytes.
QByteArray cutJpeg(const QString &path, QSize pixels, int size)
{
    writePicture(path, pixels);
    return readFile(path).left(size);
}

QString text(Form2 &w, const char *name) { return control<QLineEdit>(&w, name)->text(); }

} // namespace

class FaultVanishedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void bookGoneBeforeANewRecord_data() { gone(); }
    void bookGoneBeforeANewRecord();
    void bookGoneBeforeACorrection_data() { gone(); }
    void bookGoneBeforeACorrection();
    void bookGoneBeforeASave();
    void bookGoneBeforeTheSieveReset_data() { gone(); }
    void bookGoneBeforeTheSieveReset();
    void pictureGoneBetweenDropAndClick();
    void pictureGoneBetweenRegistrationAndLookUp();
    void truncatedJpeg_data();
    void truncatedJpeg();

private:
    void gone();
    // Deletes the book file, and with QTest's "folder" row puts a folder in its place.
    void takeBookAway();
    void openOn(Form2 &w, const char *menu, const char *opener = "Command5");

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
    QString folder;
    QString book;
    QString photo;
};

void FaultVanishedFilesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("book"));
    folder = dir->filePath("book");
    book = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(book, bookBytes(bookLines()));
    writePicture(dir->filePath("book/a.jpg"), QSize(40, 30));
    writePicture(dir->filePath("book/b.jpg"), QSize(30, 40));
    photo = dir->filePath("メジロ.jpg");
    writePicture(photo, QSize(50, 20));
    dialogs = std::make_unique<DialogAnswerer>();
}

void FaultVanishedFilesTest::gone()
{
    QTest::addColumn<bool>("byFolder");
    QTest::newRow("deleted") << false;
    QTest::newRow("folder") << true;
}

void FaultVanishedFilesTest::takeBookAway()
{
    QFETCH(bool, byFolder);
    QVERIFY(QFile::remove(book));
    if (byFolder)
        QVERIFY(QDir().mkdir(book));
}

void FaultVanishedFilesTest::openOn(Form2 &w, const char *menu, const char *opener)
{
    w.show();
    chooseMenu(&w, menu);
    dialogs->choose(book);
    click(&w, opener);
}

// Another program took the book away: nothing is written in its place, not
// even the book the window holds, and the record stays on screen. Once the
// book is back, the same press registers it.
void FaultVanishedFilesTest::bookGoneBeforeANewRecord()
{
    QFETCH(bool, byFolder);
    Form2 w;
    openOn(w, "zrg");
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "メジロ");
    takeBookAway();
    const auto before = snapshot(folder);
    dialogs->press(QMessageBox::No);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.size(), 2);
    QVERIFY2(dialogs->seen.at(1).text.contains(book), qPrintable(dialogs->seen.at(1).text));
    QVERIFY(dialogs->seen.at(1).text.contains(QStringLiteral("ほかのプログラムに変更されています")));
    VERIFY_UNDAMAGED(before, folder);
    QCOMPARE(QFileInfo(book).isDir(), byFolder);
    QCOMPARE(entries(w.List2), bookLines().mid(10));
    QVERIFY(w.DirtyFlag);
    QCOMPARE(caption(&w, "Command3"), captions::newRecord());
    QCOMPARE(text(w, "Text8"), QStringLiteral("メジロ"));

    if (byFolder)
        QVERIFY(QDir().rmdir(book));
    writeFile(book, bookBytes(bookLines()));
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    const QString line = "3,\u3000,メジロ.jpg,メジロ,,,,,,,,,,,";
    QCOMPARE(readFile(book), bookBytes(bookLines() << line));
    QCOMPARE(readFile(dir->filePath("book/メジロ.jpg")), readFile(photo));
    QVERIFY(!w.DirtyFlag);
}

void FaultVanishedFilesTest::bookGoneBeforeACorrection()
{
    QFETCH(bool, byFolder);
    Form2 w;
    openOn(w, "zrg");
    click(&w, "Command1");   // back to record 1
    typeText(&w, "Text8", "メジロ");
    takeBookAway();
    const auto before = snapshot(folder);
    dialogs->press(QMessageBox::No);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY2(dialogs->seen.constLast().text.contains(book), qPrintable(dialogs->seen.constLast().text));
    VERIFY_UNDAMAGED(before, folder);
    QCOMPARE(QFileInfo(book).isDir(), byFolder);
    QCOMPARE(entries(w.List2), bookLines().mid(10));
    QCOMPARE(text(w, "Text8"), QStringLiteral("メジロ"));
    QCOMPARE(caption(&w, "Command3"), captions::correctRecord());
}

// A folder in the book's place cannot be chosen in the save dialog, which
// opens a folder that is typed; only the deleted book is left to save.
void FaultVanishedFilesTest::bookGoneBeforeASave()
{
    Form2 w;
    openOn(w, "zmk", "Command4");
    QVERIFY(QFile::remove(book));
    const auto before = snapshot(folder);
    dialogs->choose(book);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY(dialogs->seen.constLast().text.contains(QStringLiteral("別の名前で保存すれば残せます")));
    VERIFY_UNDAMAGED(before, folder);
    QVERIFY(w.DirtyFlag);

    // Under another name the work is kept.
    const QString other = dir->filePath("book/鳥類図鑑2.tvx");
    dialogs->choose(other);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(other), bookBytes(bookLines()));
    QVERIFY(!w.DirtyFlag);
}

void FaultVanishedFilesTest::bookGoneBeforeTheSieveReset()
{
    Form2 w;
    openOn(w, "zrs");
    click(&w, "Command4");
    pickEntry(&w, "Combo1(0)", 0);   // 海辺: only カモメ is left
    QCOMPARE(entries(w.List1), QStringList{"カモメ"});
    takeBookAway();
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command10");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.size(), 2);
    QVERIFY2(dialogs->seen.at(1).text.contains(book), qPrintable(dialogs->seen.at(1).text));
    // The records read before are still there to look up.
    QCOMPARE(entries(w.List2), bookLines().mid(10));
    QCOMPARE(entries(w.List1), (QStringList{"スズメ", "カモメ"}));
    clickListEntry(&w, "List1", 1);
    QCOMPARE(control<QLabel>(&w, "Label8")->text(), QStringLiteral("カモメ"));
    VERIFY_DIALOGS(*dialogs);
}

void FaultVanishedFilesTest::pictureGoneBetweenDropAndClick()
{
    Form2 w;
    openOn(w, "zrg");
    const QString other = dir->filePath("スズメ.jpg");
    writePicture(other, QSize(20, 20));
    dropFiles(&w, "List1", {photo, other});
    QVERIFY(QFile::remove(photo));
    const auto before = snapshot(dir->path());
    dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.size(), 2);
    QVERIFY2(dialogs->seen.at(1).text.contains(photo), qPrintable(dialogs->seen.at(1).text));
    QCOMPARE(entries(w.List1), (QStringList{photo, other}));
    QCOMPARE(control<QLineEdit>(&w, "Text3")->text(), QString());   // nothing taken to register
    VERIFY_UNDAMAGED(before, dir->path());

    // The next picture registers as usual.
    clickListEntry(&w, "List1", 1);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(book), bookBytes(bookLines() << "3,\u3000,スズメ.jpg,\u3000,,,,,,,,,,,"));
}

void FaultVanishedFilesTest::pictureGoneBetweenRegistrationAndLookUp()
{
    Form2 w;
    openOn(w, "zrg");
    dropFiles(&w, "List1", {photo});
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "メジロ");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QVERIFY(QFile::remove(QDir(folder).filePath("メジロ.jpg")));

    click(&w, "Command5");   // close the book
    openOn(w, "zrs");
    click(&w, "Command4");
    const auto before = snapshot(dir->path());
    clickListEntry(&w, "List1", 2);
    VERIFY_DIALOGS(*dialogs);   // the not-found picture says it; no message
    QCOMPARE(control<QLabel>(&w, "Label8")->text(), QStringLiteral("メジロ"));
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture(), control<ImageBox>(&w, "Image5")->picture());
    QVERIFY(w.MissingPictureShown);
    VERIFY_UNDAMAGED(before, dir->path());
    // The other records still show their pictures.
    clickListEntry(&w, "List1", 0);
    QCOMPARE(w.Picture1->pixelSize(), QSize(40, 30));
}

void FaultVanishedFilesTest::truncatedJpeg_data()
{
    QTest::addColumn<int>("keep");        // bytes of the JPEG kept
    QTest::addColumn<bool>("readable");   // its header still tells its size
    QTest::newRow("cut in the picture data") << 2000 << true;
    QTest::newRow("cut in the header") << 60 << false;
    QTest::newRow("nothing left") << 0 << false;
}

void FaultVanishedFilesTest::truncatedJpeg()
{
    QFETCH(int, keep);
    QFETCH(bool, readable);
    const QSize pixels(320, 240);
    const QByteArray cut = cutJpeg(photo, pixels, keep);
    QVERIFY(cut.size() == keep);
    writeFile(photo, cut);
    writeFile(QDir(folder).filePath("b.jpg"), cut);   // record 2's picture too
    auto before = snapshot(dir->path());

    // Step 2: taken and registered as it is, or refused with one message.
    Form2 w;
    openOn(w, "zrg");
    dropFiles(&w, "List1", {photo});
    if (!readable)
        dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(*dialogs);
    if (readable) {
        QCOMPARE(w.Picture1->pixelSize(), pixels);
        click(&w, "Command3");
        VERIFY_DIALOGS(*dialogs);
        QCOMPARE(readFile(QDir(folder).filePath("メジロ.jpg")), cut);
        QCOMPARE(readFile(book), bookBytes(bookLines() << "3,\u3000,メジロ.jpg,\u3000,,,,,,,,,,,"));
        before.remove("book/鳥類図鑑.tvx");   // appended to, as checked
    } else {
        QCOMPARE(dialogs->seen.size(), 2);
        QVERIFY2(dialogs->seen.at(1).text.contains(photo), qPrintable(dialogs->seen.at(1).text));
        QCOMPARE(entries(w.List1), QStringList{photo});
        QCOMPARE(readFile(book), bookBytes(bookLines()));
    }
    VERIFY_UNDAMAGED(before, dir->path());

    // Step 3: record 2 shows what can be shown of it, or the not-found picture.
    click(&w, "Command5");
    openOn(w, "zrs");
    click(&w, "Command4");
    clickListEntry(&w, "List1", 1);
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(control<QLabel>(&w, "Label8")->text(), QStringLiteral("カモメ"));
    QCOMPARE(w.MissingPictureShown, !readable);
    if (readable)
        QCOMPARE(w.Picture1->pixelSize(), pixels);
    VERIFY_UNDAMAGED(before, dir->path());
}

QTEST_MAIN(FaultVanishedFilesTest)
#include "fault_vanished_files_test.moc"
