// The image page of the help panel: its pop-up menu, a picture pasted from
// the clipboard, saved as a JPEG or BMP file into the Step 2 list (and registered
// from there like a dropped file), or cleared; and list edit mode.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/window_driver.h"

#include "app/artwork.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

using namespace testsupport;
using Screen = Form2::Screen;

namespace {

// The filter the save dialog must have selected, and the first of the two filters it offers; the
// BMP filter comes second.
const QString kFilter = QStringLiteral("画像ファイル(*.jpg) (*.jpg)");

// A picture of the given size in pixels, in two colours.
QImage picture(QSize size)
{
    // RGB32 so that pictures read back from the clipboard, the page or a file can be compared with
    // it after the same conversion.
    QImage image(size, QImage::Format_RGB32);
    // The whole picture starts in the second colour; the loop below repaints the top half in the
    // first.
    image.fill(QColor(200, 80, 40));
    // Rows 0 to height/2 − 1 get the first colour: for 120 × 80 that is rows 0–39, so the JPEG
    // check samples (60, 20) in one colour and (60, 60) in the other.
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(30, 120, 220));
    return image;
}

// The picture of a BMP file, and whether the file really is one.
QImage readBmp(const QString &path)
{
    // Returns a null image unless the bytes are a BMP, so a wrongly written file fails the
    // comparison instead of passing on its name.
    QImageReader reader(path);
    // Judges the format by the file's bytes, not its ending; a file named "test.gif.bmp" or
    // "rocket.bmp" is checked for what it really holds.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "bmp")
        return {};
    // Converted to RGB32 to match picture() and the mouse artwork, which the tests convert the
    // same way.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QtTest runs init before each slot, and each _data slot feeds rows to the slot of the same name.
class ImagePageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rightButtonOpensThePictureMenu();
    void pastedPictureIsShownToFit_data();
    void pastedPictureIsShownToFit();
    void pasteWithoutAPictureChangesNothing();
    void pastedFilesWaitInTheList();
    void savesThePictureAsItsNameSays_data();
    void savesThePictureAsItsNameSays();
    void cancelledSaveListsNothing();
    void plainOkNeverSavesOverTheBook();
    void clearedPictureIsNotSaved();
    void failedSaveIsReported();
    void asksBeforeReplacingAFile_data();
    void asksBeforeReplacingAFile();
    void unsavedChangesAreAskedAboutFirst_data();
    void unsavedChangesAreAskedAboutFirst();
    void savedPictureIsRegisteredLikeADroppedFile();
    void listEditModeRemovesOnlyTheListedFile();

private:
    // Opens the help panel on the image page.
    void openImagePage(Form2 &w);
    // Right-clicks the picture and chooses the menu item.
    void choosePictureCommand(Form2 &w, DialogAnswerer &dialogs, const QString &item);
    // A right click on the page's picture: its menu opens, answered by an item queued before.
    void rightClickPicture(Form2 &w);

    // emplace destroys the previous QTemporaryDir, which removes its folder, before a new one is
    // made.
    std::optional<QTemporaryDir> dir;   // a fresh one for every test
    // Path of the book written by init, inside dir; tests open it through the file dialog and
    // check that it is left unchanged.
    QString book;
};

void ImagePageTest::init()
{
    // Each test starts in an empty folder, so folder listings and file-exists checks see only what
    // that test wrote.
    dir.emplace();
    QVERIFY(dir->isValid());
    book = dir->filePath("鳥類図鑑.tvx");
    // The book holds one class line and record 1 with picture a.jpg; a later registration
    // therefore becomes record 2.
    writeFile(book, bookBytes(classLines({"住んでいるところ,林の中,海辺,"}) << recordLine(1, "c", "a.jpg", "スズメ")));
    // Tests that paste set the clipboard themselves; clearing it keeps a picture from an earlier
    // test from reaching the others.
    QGuiApplication::clipboard()->clear();
}

void ImagePageTest::openImagePage(Form2 &w)
{
    // The window must be shown before clicks and visibility checks mean anything.
    w.show();
    click(&w, "Command7");
    // Tab index 2 of TabStrip1 is the image page; Image9 being visible confirms it.
    clickTab(&w, "TabStrip1", 2);
    QVERIFY(control<QWidget>(&w, "Image9")->isVisible());
}

void ImagePageTest::choosePictureCommand(Form2 &w, DialogAnswerer &dialogs, const QString &item)
{
    // The answer is queued before the click because the menu opens during the right click and must
    // be answered while it is open.
    dialogs.chooseMenuItem(item);
    rightClickPicture(w);
    // Waits until the answerer has recorded a menu as the last thing it saw, so the checks that
    // follow see the menu's effects.
    QTRY_VERIFY(dialogs.seen.size() > 0 && dialogs.seen.last().kind == SeenDialog::Kind::Menu);
}

void ImagePageTest::rightClickPicture(Form2 &w)
{
    // The pop-up is answered while it is open; after that, waiting for MyPopMe to hide means the
    // chosen command has run.
    rightClick(&w, "Image9");
    // The menu pops up; the answer chooses its item, and what the item opens
    // is answered meanwhile.
    auto *menu = control<QMenu>(&w, "MyPopMe");
    QTRY_VERIFY(!menu->isVisible());
}

// Checks that the right button opens MyPopMe, that it has three items in the order paste, save,
// clear, and that the left button opens no pop-up.
void ImagePageTest::rightButtonOpensThePictureMenu()
{
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    choosePictureCommand(w, dialogs, QString());
    QCOMPARE(dialogs.seen.at(0).menu, QStringLiteral("MyPopMe"));
    const QList<QAction *> items = control<QMenu>(&w, "MyPopMe")->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->text(), QStringLiteral("画像の貼り付け"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("画像の保存"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("画像の消去"));
    // The left button opens nothing.
    click(&w, "Image9");
    QVERIFY(!QApplication::activePopupWidget());
    VERIFY_DIALOGS(dialogs);
}

// The shown size is the picture plus 4 pixels at 15 twips each, fitted into 3600 × 2600 with its
// proportions kept. For 197 × 264: 201 × 268 pixels give 3015 × 4020, which is too high, so 3015 ×
// 2600 / 4020 = 1950 wide.
void ImagePageTest::pastedPictureIsShownToFit_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("shown");
    // 197 × 264 pixels: with the frame 3015 wide and 4020 high.
    QTest::newRow("high: 2600 high") << QSize(197, 264) << QSize(1950, 2600);
    // 129 × 96 pixels: 1995 wide and 1500 high.
    QTest::newRow("low: its own size") << QSize(129, 96) << QSize(1995, 1500);
    // 476 × 96 pixels: 7200 wide and 1500 high.
    QTest::newRow("low and wide: 3600 wide") << QSize(476, 96) << QSize(3600, 750);
}

// Pastes through the menu's "cop" item and checks the size in twips and that Image9 and Picture2
// both hold the copied pixels.
void ImagePageTest::pastedPictureIsShownToFit()
{
    QFETCH(QSize, pixels);
    const QImage copied = picture(pixels);
    QGuiApplication::clipboard()->setImage(copied);
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    choosePictureCommand(w, dialogs, "cop");
    VERIFY_DIALOGS(dialogs);
    auto *image9 = control<ImageBox>(&w, "Image9");
    QTEST(QSize(twips::width(image9), twips::height(image9)), "shown");
    QCOMPARE(image9->picture().convertToFormat(QImage::Format_RGB32), copied);
    QCOMPARE(control<PictureBox>(&w, "Picture2")->picture().convertToFormat(QImage::Format_RGB32), copied);
}

// Text on the clipboard is no picture: the page says so and stays as it was.
void ImagePageTest::pasteWithoutAPictureChangesNothing()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("文字だけ"));
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    auto *image9 = control<ImageBox>(&w, "Image9");
    // Geometry in twips from before the paste, to prove that a failed paste moves nothing.
    const QRect before = twips::rect(image9);
    dialogs.chooseMenuItem("cop");
    // OK answers the message that there is nothing to paste.
    dialogs.press(QMessageBox::Ok);
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.last().text, QStringLiteral("貼り付けられる画像がありません。画像か、画像ファイルをコピーしてください。"));
    QCOMPARE(twips::rect(image9), before);
    // Picture2 keeps the mouse artwork, and the screen stays on Start instead of going to Step 2.
    QCOMPARE(control<PictureBox>(&w, "Picture2")->picture(), artwork::mousePicture());
    QCOMPARE(w.ScreenMode, Screen::Start);
}

// Files copied in a file manager, pasted on the image page or with Ctrl+V
// on the Step 2 list, wait in the list as dropped files do.
void ImagePageTest::pastedFilesWaitInTheList()
{
    const QString a = dir->filePath("a.jpg");
    // An upper-case .GIF ending and a name with a space must both be kept; b.txt in between must
    // be left out.
    const QString c = dir->filePath("秋の 波.GIF");
    auto *copied = new QMimeData;
    // The files are not created; the checks are on the names listed only.
    copied->setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(dir->filePath("b.txt")), QUrl::fromLocalFile(c)});
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    choosePictureCommand(w, dialogs, "cop");
    VERIFY_DIALOGS(dialogs);
    // Pasting files moves to the Step 2 screen with the picture files listed in List1, in
    // clipboard order, without b.txt.
    QCOMPARE(w.ScreenMode, Screen::Register);
    QCOMPARE(entries(w.List1), (QStringList{a, c}));

    // Ctrl+V on the list of a book open on Step 2.
    dialogs.choose(book);
    click(&w, "Command5");
    // bottomLeft + (5, −5) is a point inside the viewport near its lower-left corner; the click
    // gives List1 the keyboard focus, which the Ctrl+V below needs.
    clickAt(w.List1->viewport(), w.List1->viewport()->rect().bottomLeft() - QPoint(-5, 5));
    QCOMPARE(w.focusWidget(), w.List1);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    VERIFY_DIALOGS(dialogs);
    // Opening the book keeps the waiting files, and the same files are appended again: duplicates
    // are listed twice.
    QCOMPARE(entries(w.List1), (QStringList{a, c, a, c}));

    QGuiApplication::clipboard()->setText(QStringLiteral("文字だけ"));
    dialogs.press(QMessageBox::Ok);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    VERIFY_DIALOGS(dialogs);
    QVERIFY(dialogs.seen.last().text.startsWith(QStringLiteral("貼り付けられる画像ファイルがありません。")));
    // With only text on the clipboard, Ctrl+V shows the message and the list keeps its four
    // entries.
    QCOMPARE(w.List1->count(), 4);
}

void ImagePageTest::savesThePictureAsItsNameSays_data()
{
    // paste chooses the clipboard picture or the mouse drawing; typed is the name given in the
    // dialog; saved is the file that must result.
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("pasted, .jpg: a JPEG") << true << "test.jpg" << "test.jpg";
    QTest::newRow("pasted, .JPG: a JPEG") << true << "TEST.JPG" << "TEST.JPG";
    QTest::newRow("pasted, .BMP: a bitmap") << true << "test.BMP" << "test.BMP";
    // A name with no ending is saved as a bitmap and gets ".bmp" appended; a ".gif" ending is
    // treated the same way.
    QTest::newRow("pasted, no ending: a bitmap, named so") << true << "rocket" << "rocket.bmp";
    QTest::newRow("pasted, .gif: a bitmap, named so") << true << "test.gif" << "test.gif.bmp";
    QTest::newRow("nothing pasted: the mouse drawing") << false << "test.bmp" << "test.bmp";
}

void ImagePageTest::savesThePictureAsItsNameSays()
{
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QImage copied = picture({120, 80});
    QGuiApplication::clipboard()->setImage(copied);
    DialogAnswerer dialogs;
    Form2 w;
    // The book dialog was used last: the save dialog must not offer its file.
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    openImagePage(w);
    if (paste)
        choosePictureCommand(w, dialogs, "cop");
    dialogs.chooseMenuItem("gh");
    // The name is queued with the menu item, since the save dialog opens while the menu's command
    // runs.
    dialogs.choose(dir->filePath(typed));
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);

    // The save dialog is the last one seen; its folder must be the temporary folder where the book
    // lies.
    const SeenDialog &asked = dialogs.seen.last();
    QVERIFY(asked.save);
    QCOMPARE(asked.title, QStringLiteral("画像の保存"));
    QCOMPARE(asked.text, QString());
    QCOMPARE(asked.folder, dir->path());
    QCOMPARE(asked.selectedFilter, kFilter);
    // The file dialog shows the full-width space of the filter as a plain one.
    QCOMPARE(asked.filters, (QStringList{kFilter, "画像ファイル (*.bmp) (*.bmp)"}));
    QCOMPARE(w.ScreenMode, Screen::Register);
    const QString path = dir->filePath(saved);
    QCOMPARE(entries(w.List1), QStringList{path});
    // When a suffix was added, the typed name itself must not exist as a file.
    QVERIFY(!QFileInfo::exists(dir->filePath(typed)) || typed == saved);
    const QImage expected = paste ? copied : artwork::mousePicture().convertToFormat(QImage::Format_RGB32);
    if (saved.endsWith(".jpg", Qt::CaseInsensitive)) {
        // JPEG files start with the bytes FF D8.
        QVERIFY(readFile(path).startsWith("\xff\xd8"));
        const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.size(), expected.size());
        // High quality: a pixel inside each colour is nearly its colour.
        for (const QPoint at : {QPoint(60, 20), QPoint(60, 60)}) {
            // The sum of the three channel differences must stay under 12, since JPEG is lossy but
            // saved at high quality.
            const QColor want = expected.pixelColor(at), got = read.pixelColor(at);
            QVERIFY(qAbs(want.red() - got.red()) + qAbs(want.green() - got.green()) + qAbs(want.blue() - got.blue()) < 12);
        }
    } else {
        // BMP files start with "BM"; bitmaps are lossless, so the pixels must match exactly.
        QVERIFY(readFile(path).startsWith("BM"));
        QCOMPARE(readBmp(path), expected);
    }
}

void ImagePageTest::cancelledSaveListsNothing()
{
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    // Command4 fills List1 on the Step 3 screen before the save is cancelled, so the emptied lists
    // prove the Step 2 setup ran.
    click(&w, "Command4");
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    dialogs.cancel();
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    // The Step 2 screen stays set up, with its lists emptied.
    QCOMPARE(w.ScreenMode, Screen::Register);
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(w.List2->count(), 0);
    // The cancelled dialog writes nothing: only the book remains in the folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"鳥類図鑑.tvx"});
}

void ImagePageTest::plainOkNeverSavesOverTheBook()
{
    // The file dialog is kept between uses: the book picked in it before
    // must not be what a plain OK in the picture's save dialog takes.
    const QByteArray before = readFile(book);
    DialogAnswerer dialogs;
    Form2 w;
    chooseMenu(&w, "zrs");
    dialogs.choose(book);
    click(&w, "Command5");
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    // An empty name stands for a plain OK with nothing typed; the answerer records that the dialog
    // did not accept it.
    dialogs.choose(QString());
    rightClickPicture(w);
    QVERIFY2(dialogs.problems.join(u'\n').contains("file dialog did not accept"), qPrintable(dialogs.report()));
    // The book's bytes are unchanged, and nothing is listed.
    QCOMPARE(readFile(book), before);
    QCOMPARE(w.List1->count(), 0);
}

void ImagePageTest::clearedPictureIsNotSaved()
{
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    choosePictureCommand(w, dialogs, "gcr");
    auto *image9 = control<ImageBox>(&w, "Image9");
    // Clearing gives Image9 its empty-frame size of 3600 × 2600 twips and removes the picture from
    // both boxes.
    QCOMPARE(QSize(twips::width(image9), twips::height(image9)), QSize(3600, 2600));
    QVERIFY(image9->picture().isNull());
    QVERIFY(!control<PictureBox>(&w, "Picture2")->hasPicture());

    dialogs.chooseMenuItem("gh");
    dialogs.press(QMessageBox::Ok);
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.last().text, QStringLiteral("保存する画像がありません。"));
    // The save command moves to Step 2 before it finds there is nothing to save, so the screen is
    // Register with an empty list.
    QCOMPARE(w.ScreenMode, Screen::Register);
    QCOMPARE(w.List1->count(), 0);
}

void ImagePageTest::failedSaveIsReported()
{
    const QString locked = dir->filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    // Owner read and enter only, with no write permission, so the file cannot be created in this
    // folder.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString saved = locked + "/test.jpg";
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    dialogs.choose(saved);
    dialogs.press(QMessageBox::Ok);
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    // Dialogs seen, in order: the menu, the file dialog, then this error report.
    const SeenDialog &report = dialogs.seen.at(2);
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.title, QStringLiteral("画像の保存"));
    QVERIFY(report.text.contains(saved));
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(w.List1->count(), 0);
    // Write permission is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ImagePageTest::asksBeforeReplacingAFile_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void ImagePageTest::asksBeforeReplacingAFile()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    const QString saved = dir->filePath("a.jpg");
    // The existing a.jpg holds text, so a replaced file is recognised by its JPEG start bytes.
    writeFile(saved, "the registered photo");
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    dialogs.choose(saved);
    dialogs.press(answer);
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    // The third dialog, after the menu and the file dialog, asks before replacing the file; Yes
    // writes the JPEG and lists it, No leaves the text file and lists nothing.
    QCOMPARE(dialogs.seen.at(2).text, QStringLiteral("「a.jpg」はすでにあります。\n上書きしますか？"));
    QCOMPARE(readFile(saved).startsWith("\xff\xd8"), replaced);
    QCOMPARE(entries(w.List1), replaced ? QStringList{saved} : QStringList{});
}

void ImagePageTest::unsavedChangesAreAskedAboutFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<Screen>("screen");
    // Cancel keeps the Step 1 screen and its typed text; OK drops the changes, and the file dialog
    // that follows is then cancelled.
    QTest::newRow("keep the changes") << QMessageBox::Cancel << Screen::Make;
    QTest::newRow("drop them") << QMessageBox::Ok << Screen::Register;
}

void ImagePageTest::unsavedChangesAreAskedAboutFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "birds");
    // Typing into Text2 on the Step 1 screen sets DirtyFlag, which the save command checks before
    // leaving the screen.
    QVERIFY(w.DirtyFlag);
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    dialogs.press(answer);
    if (answer == QMessageBox::Ok)
        dialogs.cancel();
    rightClickPicture(w);
    VERIFY_DIALOGS(dialogs);
    // The question is the second dialog seen, right after the menu.
    QCOMPARE(dialogs.seen.at(1).text, QStringLiteral("図鑑が保存されていません変更を破棄しますか"));
    QTEST(w.ScreenMode, "screen");
    if (answer == QMessageBox::Cancel)
        QCOMPARE(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("birds"));
}

void ImagePageTest::savedPictureIsRegisteredLikeADroppedFile()
{
    const QImage copied = picture({90, 60});
    QGuiApplication::clipboard()->setImage(copied);
    // The picture is saved outside the book's folder, in clip, so registering it has to copy the
    // file.
    QVERIFY(QDir().mkdir(dir->filePath("clip")));
    const QString saved = dir->filePath("clip/test.jpg");
    DialogAnswerer dialogs;
    Form2 w;
    openImagePage(w);
    choosePictureCommand(w, dialogs, "cop");
    dialogs.chooseMenuItem("gh");
    dialogs.choose(saved);
    rightClickPicture(w);
    QCOMPARE(entries(w.List1), QStringList{saved});
    dialogs.choose(book);
    click(&w, "Command5");
    clickListEntry(&w, "List1", 0);
    // Text7 shows the file name without its folder.
    QCOMPARE(control<QLineEdit>(&w, "Text7")->text(), QStringLiteral("test.jpg"));
    typeText(&w, "Text8", "Mejiro");
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);

    // Registering copies the saved file into the book's folder under the same name.
    QCOMPARE(readFile(dir->filePath("test.jpg")), readFile(saved));
    // The new record is number 2 after the book's record 1, with a full-width space as its
    // comment, appended after a CRLF.
    QVERIFY(readFile(book).endsWith(bookBytes({recordLine(2, "\u3000", "test.jpg", "Mejiro")}).prepend("\r\n")));
}

void ImagePageTest::listEditModeRemovesOnlyTheListedFile()
{
    DialogAnswerer dialogs;
    Form2 w;
    // Entered through Step 2's menu before the image page is opened.
    chooseMenu(&w, "zrg");
    openImagePage(w);
    dialogs.chooseMenuItem("gh");
    dialogs.choose(dir->filePath("one.jpg"));
    rightClickPicture(w);
    dialogs.choose(book);
    click(&w, "Command5");
    writePicture(dir->filePath("two.jpg"), {40, 30});
    dropFiles(&w, "List1", {dir->filePath("two.jpg")});
    // The saved one.jpg and the dropped two.jpg wait in List1 together.
    QCOMPARE(w.List1->count(), 2);
    const QStringList records = entries(w.List2);
    QCOMPARE(records.size(), 1);

    // In list edit mode a click removes the entry from List1 only: the records in List2 and the
    // file on disk stay.
    chooseMenu(&w, "LEON");
    clickListEntry(&w, "List1", 0);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(entries(w.List1), QStringList{dir->filePath("two.jpg")});
    QCOMPARE(entries(w.List2), records);
    QVERIFY(QFile::exists(dir->filePath("one.jpg")));
    chooseMenu(&w, "LEOFF");
    // Choosing LEOFF checks it and unchecks LEON.
    QVERIFY(control<QAction>(&w, "LEOFF")->isChecked());
    QVERIFY(!control<QAction>(&w, "LEON")->isChecked());
}

QTEST_MAIN(ImagePageTest)
#include "image_page_test.moc"
