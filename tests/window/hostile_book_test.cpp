// A book from a stranger, as a zip or a USB stick brings it: records whose
// pictures are named with folder parts, links out of the book's folder and
// links that lead nowhere, a pipe and a device under a picture's name,
// names and comments that look like markup, and links under the names the
// program writes. The person opens it and goes through it as always: the
// record view, the enlarged picture, the gallery, the HTML page, the
// booklet, saving and registering.
//
// Nothing outside the book's folder is shown, copied, embedded or linked
// (a picture of a size no picture of the book has stands for it), nothing
// is written through a link (the file it leads to keeps its bytes), no text
// is taken for markup (a tooltip or a message shows it as typed), and the
// window never waits on a pipe (the test would be stopped by its time
// limit).

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/gallery_of.h"
#include "support/pdf_facts.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include "app/help_panel_state.h"
#include "help/gallery_model.h"
#include "help/html_page.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QDirIterator>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The picture outside the book's folder: no picture of the book is of its size.
const QSize kPrivateSize(77, 55);
const QSize kBookPictureSize(40, 30);
const QByteArray kVictim = "the person's own file, never written\n";

// A record of the book: its name and its picture's name, and whether the
// picture is one of the book's.
struct Record {
    QString name;
    QString file;
    bool shown;
};

void link(const QString &target, const QString &at)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0, qPrintable(at));
}

void fifo(const QString &at)
{
    QVERIFY2(::mkfifo(QFile::encodeName(at).constData(), 0600) == 0, qPrintable(at));
}

bool isLink(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// What a label shows of text given to it as Qt decides: markup when the
// text looks like it.
QString shownAs(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every entry below folder with its size or link target: what any write
// in it would change.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QDir(folder).relativeFilePath(info.filePath()) + " "
                       + (info.isSymLink() ? info.symLinkTarget() : QString::number(info.size()));
    }
    entries.sort();
    return entries;
}

} // namespace

class HostileBookTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordViewShowsOnlyTheBooksPictures();
    void galleryShowsAndCachesOnlyTheBooksPictures();
    void pageLinksOnlyTheBooksPictures_data();
    void pageLinksOnlyTheBooksPictures();
    void bookletEmbedsOnlyTheBooksPictures_data();
    void bookletEmbedsOnlyTheBooksPictures();
    void namesShowAsTypedInTooltips();
    void specialBookFilesAreRefused_data();
    void specialBookFilesAreRefused();
    void savingNeverWritesThroughTheBackupsLink();
    void registeringNeverAppendsThroughALink();

private:
    // The book open on the look-up screen with every record listed.
    void listBook();
    // The outside folder and the victim as they must stay.
    void verifyOutsideUntouched();
    QImage notFound() const { return w->Image5->picture(); }

    std::unique_ptr<QTemporaryDir> root;
    QString folder;     // the book's folder
    QString book;
    QString outside;    // beside the book's folder, someone else's
    QString victim;
    QStringList outsideBefore;
    QList<Record> records;
    std::unique_ptr<UrlCatcher> browser;
    std::unique_ptr<DialogAnswerer> dialogs;
    std::unique_ptr<Form2> w;
};

void HostileBookTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    folder = root->filePath("book");
    outside = root->filePath("outside");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outside));
    // Thumbnails go into a cache of this test's own, to be looked into.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root->filePath("cache")));
    const QString secret = outside + "/private.jpg";
    writePicture(secret, kPrivateSize);
    writeFile(outside + "/passwd", "root:x:0:0:sentinel\n");
    victim = root->filePath("victim");
    writeFile(victim, kVictim);

    writePicture(folder + "/a.jpg", kBookPictureSize);
    link("a.jpg", folder + "/inside.jpg");
    link("../outside/private.jpg", folder + "/out.jpg");
    link("../outside/gone.jpg", folder + "/dangling.jpg");
    fifo(folder + "/pipe.jpg");
    link("/dev/zero", folder + "/zero.jpg");
    {
        // A picture's start, and a hole of 300 MB after it.
        writePicture(folder + "/huge.jpg", kBookPictureSize);
        QFile huge(folder + "/huge.jpg");
        QVERIFY(huge.open(QIODevice::ReadWrite));
        QVERIFY(huge.resize(300LL * 1024 * 1024));
    }
    const QString longName = QString("とても長い名前").repeated(4);
    records = {
        {"ふつう", "a.jpg", true},
        {"親のフォルダ", "../outside/private.jpg", false},
        {"絶対パス", secret, false},
        {"外へのリンク", "out.jpg", false},
        {"行き先のないリンク", "dangling.jpg", false},
        {"パイプ", "pipe.jpg", false},
        {"<img src=/dev/zero>" + longName, "zero.jpg", false},
        {"<img src=" + secret + ">" + longName, "C:private.jpg", false},
        {"逆斜線", "..\\outside\\private.jpg", false},
        {"大きすぎる", "huge.jpg", false},
        {"中へのリンク", "inside.jpg", true},
        {"画像なし", "", false},
    };
    QStringList lines = classLines({"<i>色</i>,<b>赤</b>,青,", "<i>形</i>,丸,角,"});
    for (int k = 0; k < records.size(); ++k)
        lines << recordLine(k + 1, k == 8 ? "<b>太字</b>" : "コメント", records[k].file, records[k].name,
                            {k % 2 ? "<b>赤</b>" : "青", k % 3 ? "丸" : "角"});
    book = folder + "/鳥.tvx";
    writeFile(book, bookBytes(lines));
    outsideBefore = entriesBelow(outside);

    browser = std::make_unique<UrlCatcher>();
    dialogs = std::make_unique<DialogAnswerer>();
    w = std::make_unique<Form2>();
}

void HostileBookTest::cleanup()
{
    w.reset();
    dialogs.reset();
    browser.reset();
    verifyOutsideUntouched();
}

void HostileBookTest::listBook()
{
    w->show();
    chooseMenu(w.get(), "zrs");
    dialogs->choose(book);
    click(w.get(), "Command5");
    click(w.get(), "Command4");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(w->List1->count(), records.size());
}

void HostileBookTest::verifyOutsideUntouched()
{
    QCOMPARE(entriesBelow(outside), outsideBefore);
    QCOMPARE(readFile(victim), kVictim);
    QVERIFY(!QFile::exists(outside + "/gone.jpg"));
}

// Each record clicked: a picture of the book is shown, anything else is the
// not-found picture, in the record view, enlarged and in print, and the
// picture's name is shown as the record gives it.
void HostileBookTest::recordViewShowsOnlyTheBooksPictures()
{
    listBook();
    for (int k = 0; k < records.size(); ++k) {
        clickListEntry(w.get(), "List1", k);
        const QImage shown = w->Picture1->picture();
        if (records[k].shown)
            QCOMPARE(shown.size(), kBookPictureSize);
        else
            QVERIFY2(shown == notFound(), qPrintable(records[k].file));
        // Printing reads the picture again from this file: none for the others.
        QCOMPARE(w->Picture1->sourceFile().isEmpty(), !records[k].shown);
        QCOMPARE(control<QLabel>(w.get(), "Label7")->text(), records[k].file);
        QCOMPARE(control<QLabel>(w.get(), "Label8")->textFormat(), Qt::PlainText);
        click(w.get(), "Image1");
        QVERIFY(control<ImageBox>(w.get(), "Image2")->picture() == shown);
    }
    VERIFY_DIALOGS(*dialogs);
}

// The gallery shows the not-found picture for every record whose picture is
// not the book's, and the thumbnail cache names no file outside the book's
// folder, not even in a record of a failure.
void HostileBookTest::galleryShowsAndCachesOnlyTheBooksPictures()
{
    listBook();
    click(w.get(), "Command7");
    clickTab(w.get(), "TabStrip1", helppanel::kGalleryTab);
    QTRY_VERIFY(galleryModel(w.get())->thumbnailsReady());
    const auto square = [this](int row) {
        return galleryModel(w.get())->index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(128, 128).toImage();
    };
    const QImage notFoundSquare = square(records.size() - 1);   // the record that names no picture
    for (int k = 0; k < records.size(); ++k) {
        QVERIFY(galleryModel(w.get())->thumbnailShown(k));
        QCOMPARE(square(k) == notFoundSquare, !records[k].shown);
    }
    const QString bookFolder = QFileInfo(folder).canonicalFilePath();
    int thumbnails = 0;
    QDirIterator it(root->filePath("cache"), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QImage png(it.next());
        const QString uri = png.text("Thumb::URI");
        QVERIFY2(uri.startsWith(QUrl::fromLocalFile(bookFolder + "/").toString()), qPrintable(uri));
        QVERIFY2(QFileInfo(QUrl(uri).toLocalFile()).canonicalFilePath().startsWith(bookFolder + "/"), qPrintable(uri));
        ++thumbnails;
    }
    QVERIFY(thumbnails >= 1);
    VERIFY_DIALOGS(*dialogs);
}

// The page saved in the book's folder or elsewhere: every link reaches a
// picture of the book, none is measured from a file outside it, and every
// name and comment is text.
void HostileBookTest::pageLinksOnlyTheBooksPictures_data()
{
    QTest::addColumn<QString>("pageAt");    // where the page is saved
    QTest::addColumn<QString>("already");   // what is at that name before
    QTest::newRow("in the book's folder") << "book/page.html" << "";
    QTest::newRow("elsewhere") << "page.html" << "";
    QTest::newRow("over a link to a file elsewhere") << "book/page.html" << "link";
    QTest::newRow("over a link that leads nowhere") << "book/page.html" << "dangling";
}

void HostileBookTest::pageLinksOnlyTheBooksPictures()
{
    QFETCH(QString, pageAt);
    QFETCH(QString, already);
    const QString page = root->filePath(pageAt);
    if (already == "link")
        link(victim, page);
    else if (already == "dangling")
        link(outside + "/made.html", page);
    listBook();
    click(w.get(), "Command7");
    clickTab(w.get(), "TabStrip1", helppanel::kExportTab);
    typeText(w.get(), "Text101", "title");
    dialogs->choose(page);
    if (!already.isEmpty())
        dialogs->press(QMessageBox::Yes);
    click(w.get(), "Command101");
    VERIFY_DIALOGS(*dialogs);
    if (!already.isEmpty())
        QCOMPARE(dialogs->seen.last().text, QStringLiteral("訂正を上書き保存します。よろしいですか？"));
    QVERIFY(!isLink(page));
    QVERIFY(!QFile::exists(outside + "/made.html"));

    const QString html = QString::fromLatin1(readFile(page));
    const QRegularExpression reference(QStringLiteral("(?:href|src)='([^']*)'"));
    QStringList linked;
    for (const QRegularExpressionMatch &m : reference.globalMatch(html)) {
        if (m.captured(1).isEmpty())
            continue;
        const QString file = QUrl::fromLocalFile(page).resolved(QUrl(m.captured(1))).toLocalFile();
        QVERIFY2(QFileInfo(file).absolutePath() == folder, qPrintable(file));
        linked << QFileInfo(file).fileName();
    }
    linked.removeDuplicates();
    QCOMPARE(linked, QStringList({"a.jpg", "pipe.jpg", "huge.jpg", "inside.jpg"}));
    // No size of the picture outside was taken.
    const htmlpage::CellSize outsideCell = htmlpage::cellSize(kPrivateSize);
    QVERIFY(!html.contains("height=" + htmlpage::formatSize(outsideCell.height)));
    QVERIFY(!html.contains("<img src"));
    QVERIFY(!html.contains("<b>"));
    QCOMPARE(browser->opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

// The booklet: the pictures of the book, the not-found picture with a note
// for every other record, never the picture outside; written as a file of
// its own over a link at its name.
void HostileBookTest::bookletEmbedsOnlyTheBooksPictures_data()
{
    QTest::addColumn<bool>("overLink");
    QTest::newRow("new file") << false;
    QTest::newRow("over a link to a file elsewhere") << true;
}

void HostileBookTest::bookletEmbedsOnlyTheBooksPictures()
{
    QFETCH(bool, overLink);
    const QString pdf = folder + "/冊子.pdf";
    if (overLink)
        link(victim, pdf);
    listBook();
    click(w.get(), "Command7");
    clickTab(w.get(), "TabStrip1", helppanel::kExportTab);
    dialogs->choose(pdf);
    if (overLink)
        dialogs->press(QMessageBox::Yes);
    click(w.get(), "Command103");
    VERIFY_DIALOGS(*dialogs);
    if (overLink)
        QCOMPARE(dialogs->seen.last().title, QStringLiteral("上書きの確認"));
    QVERIFY(!isLink(pdf));
    QVERIFY(readFile(pdf).startsWith("%PDF"));

    const QList<PdfImage> images = pdfImages(pdf);
    int books = 0;
    for (const PdfImage &image : images) {
        QVERIFY(image.pixels != kPrivateSize);
        books += image.pixels == kBookPictureSize;
    }
    QCOMPARE(books, 2);
    const QString text = pdfText(pdf);
    for (const QString &missing : {"../outside/private.jpg", "out.jpg", "dangling.jpg", "C:private.jpg"})
        QVERIFY2(text.contains(QStringLiteral("画像が見つかりません：") + missing), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("画像を読めません：pipe.jpg")));
    QVERIFY(text.contains("<img src=/dev/zero>"));
}

// A name that looks like markup, in a list's tooltip, the gallery's, the
// sieve's buttons and line: shown as typed, never as a picture.
void HostileBookTest::namesShowAsTypedInTooltips()
{
    listBook();
    QListWidget *list = w->List1;
    for (const int k : {6, 7}) {
        const QRect entry = list->visualItemRect(list->item(k));
        QHelpEvent hover(QEvent::ToolTip, entry.center(), list->viewport()->mapToGlobal(entry.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(shownAs(QToolTip::text()), records[k].name);
        QToolTip::hideText();
    }
    click(w.get(), "Command7");
    clickTab(w.get(), "TabStrip1", helppanel::kGalleryTab);
    QCOMPARE(shownAs(galleryModel(w.get())->index(7, 0).data(Qt::ToolTipRole).toString()), records[7].name);

    const QStringList values = comboEntries(w.get(), "Combo1(0)");
    pickEntry(w.get(), "Combo1(0)", int(values.indexOf("<b>赤</b>")));
    QTRY_VERIFY(w->findChild<QPushButton *>("SievePick(0)"));
    const auto *pick = control<QPushButton>(w.get(), "SievePick(0)");
    QCOMPARE(shownAs(pick->toolTip()), QStringLiteral("「<b>赤</b>」の選択を外します"));
    const auto *sieveLine = control<QLabel>(w.get(), "SieveLine");
    QVERIFY2(sieveLine->text().contains("<"), qPrintable(sieveLine->text()));
    QCOMPARE(shownAs(sieveLine->toolTip()), sieveLine->text());
    VERIFY_DIALOGS(*dialogs);
}

// A book file that is no book, chosen in the open dialog or double-clicked
// in the file manager (the open dialog offers no pipe or device): told at
// once, in a message that shows its name as typed; never waited on, never
// read into memory.
void HostileBookTest::specialBookFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chosen");   // in the open dialog; otherwise given to the window
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << "pipe" << false << QStringLiteral("名前付きパイプです");
    QTest::newRow("link to a device") << "device" << false << QStringLiteral("デバイスです");
    QTest::newRow("sparse 2 GB, given") << "sparse" << false << QStringLiteral("2048.0 MB あります");
    QTest::newRow("sparse 2 GB, chosen") << "sparse" << true << QStringLiteral("2048.0 MB あります");
    QTest::newRow("zeros, given") << "zeros" << false << QStringLiteral("文字ではないバイトがあります");
    QTest::newRow("zeros, chosen") << "zeros" << true << QStringLiteral("文字ではないバイトがあります");
}

void HostileBookTest::specialBookFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, chosen);
    QFETCH(QString, reason);
    const QString path = folder + "/<img src=鳥>.tvx";
    if (kind == "pipe") {
        fifo(path);
    } else if (kind == "device") {
        link("/dev/zero", path);
    } else if (kind == "sparse") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(2048LL * 1024 * 1024));
    } else {
        writeFile(path, QByteArray(1024 * 1024, '\0'));
    }
    w->show();
    if (chosen) {
        chooseMenu(w.get(), "zrs");
        dialogs->choose(path);
        dialogs->press(QMessageBox::Ok);
        click(w.get(), "Command5");
    } else {
        dialogs->press(QMessageBox::Ok);
        w->OpenGivenBook(path);
    }
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &told = dialogs->seen.last();
    QVERIFY2(told.text.startsWith(path + "\n"), qPrintable(told.text));
    QVERIFY2(told.text.contains(reason), qPrintable(told.text));
    QCOMPARE(told.textFormat, Qt::PlainText);
    QCOMPARE(told.icon, QMessageBox::Warning);
    // No record was read; a book given is not opened at all.
    if (chosen)
        QCOMPARE(w->List2->count(), 0);
    else
        QCOMPARE(w->ScreenMode, Form2::Screen::Start);
}

// Saving the book on the Step 1 screen makes a backup first: a link at the
// backup's name, to a file elsewhere, is replaced by the backup, and that
// file keeps its bytes.
void HostileBookTest::savingNeverWritesThroughTheBackupsLink()
{
    link("../victim", folder + "/鳥BK.tvx");
    const QByteArray old = readFile(book);
    w->show();
    chooseMenu(w.get(), "zmk");
    dialogs->choose(book);
    click(w.get(), "Command4");
    VERIFY_DIALOGS(*dialogs);
    dialogs->choose(book);
    dialogs->press(QMessageBox::Yes);
    dialogs->press(QMessageBox::Ok);
    click(w.get(), "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.last().text, QStringLiteral("バックアップを作成しました"));
    QVERIFY(!isLink(folder + "/鳥BK.tvx"));
    QCOMPARE(readFile(folder + "/鳥BK.tvx"), old);
    QVERIFY(!isLink(book));
}

// A book opened through a link is read through it, but a record is never
// appended through it: registering is refused with the reason, the record
// stays on screen, and the book it leads to keeps its bytes.
void HostileBookTest::registeringNeverAppendsThroughALink()
{
    const QString linked = folder + "/リンク.tvx";
    link("鳥.tvx", linked);
    const QByteArray old = readFile(book);
    w->show();
    chooseMenu(w.get(), "zrg");
    dialogs->choose(linked);
    click(w.get(), "Command5");
    dropFiles(w.get(), "List1", {folder + "/a.jpg"});
    clickListEntry(w.get(), "List1", 0);
    typeText(w.get(), "Text8", "メジロ");
    VERIFY_DIALOGS(*dialogs);
    dialogs->press(QMessageBox::Ok);
    click(w.get(), "Command3");
    VERIFY_DIALOGS(*dialogs);
    const SeenDialog &told = dialogs->seen.last();
    QVERIFY2(told.text.contains(QStringLiteral("図鑑ファイルがリンクなので、リンクの先には書き込みません。")),
             qPrintable(told.text));
    QCOMPARE(told.textFormat, Qt::PlainText);
    QCOMPARE(readFile(book), old);
    QVERIFY(isLink(linked));
    QVERIFY(w->DirtyFlag);
}

QTEST_MAIN(HostileBookTest)
#include "hostile_book_test.moc"
