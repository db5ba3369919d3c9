// The booklet PDF as the user makes it from the help panel's export page:
// the records of the look-up list four to a page, their text as a reader
// copies it, their pictures upright and sharp, and the save dialog, the
// replace question, cancelling and failures.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/pdf_facts.h"
#include "support/window_driver.h"
#include "help/booklet_pdf.h"
#include "tools/exif_jpeg.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

using namespace testsupport;

namespace {

// Two items; the second has no name, so its values are left out.
QStringList classes() { return classLines({"住んでいるところ,林の中,海辺,", ",小さい,"}); }

// count records: names with 鳥 and ・, whose copies must come out as typed.
QStringList records(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << recordLine(k, QStringLiteral("コメント%1・春～秋").arg(k), "bird.jpg", QStringLiteral("ヤマ鳥%1").arg(k),
                            {"林の中", "小さい"});
    return lines;
}

// A 3000 × 4000 photo stored sideways, with the EXIF orientation that turns
// it upright, as a phone writes it.
void writeSidewaysPhoto(const QString &path)
{
    QImage stored(4000, 3000, QImage::Format_RGB32);
    stored.fill(QColor(90, 150, 210));
    constexpr quint16 kTurnedRight = 6;
    QVERIFY(exifjpeg::write(stored, kTurnedRight, path));
}

} // namespace

class BookletTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesFourRecordsAPage_data();
    void writesFourRecordsAPage();
    void printsPicturesUprightAndSharp();
    void asksBeforeReplacing_data();
    void asksBeforeReplacing();
    void cancelLeavesNoFile();
    void reportsAFolderItCannotWriteTo();
    void withoutRecordsOffersTheLookUpScreen();
    void oneCoreOrTwoDrawTheSamePages();

private:
    // Writes the book with these records, lists them all on the look-up
    // screen and shows the export page.
    void listBook(Form2 &w, const QStringList &recordLines);
    // The files of the test's folder, but for the book and its pictures.
    QStringList otherFiles() const;

    std::optional<QTemporaryDir> dir;
    // Fresh for every test, so that one test's answers never reach the next.
    std::optional<DialogAnswerer> answerer;
};

void BookletTest::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    answerer.emplace();
    writePicture(dir->filePath("bird.jpg"), QSize(640, 480));
}

void BookletTest::listBook(Form2 &w, const QStringList &recordLines)
{
    const QString book = dir->filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(classes() + recordLines));
    w.show();
    chooseMenu(&w, "zrs");
    answerer->choose(book);
    click(&w, "Command5");
    click(&w, "Command4");
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
}

QStringList BookletTest::otherFiles() const
{
    QStringList files = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
    files.removeOne("鳥類図鑑.tvx");
    files.removeOne("bird.jpg");
    files.removeOne("phone.jpg");
    return files;
}

void BookletTest::writesFourRecordsAPage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pages");
    // Without a title of its own, the booklet takes the book's name.
    QTest::newRow("one record") << 1 << QString() << 1;
    QTest::newRow("four records") << 4 << QStringLiteral("山の鳥") << 1;
    QTest::newRow("five records") << 5 << QStringLiteral("山の鳥") << 2;
}

void BookletTest::writesFourRecordsAPage()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    QFETCH(int, pages);
    Form2 w;
    listBook(w, records(count));
    if (!title.isEmpty())
        typeText(&w, "Text101", title);
    const QString shownTitle = title.isEmpty() ? QStringLiteral("鳥類図鑑") : title;
    const QString pdf = dir->filePath(shownTitle + ".pdf");
    answerer->choose(shownTitle + ".pdf");
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);

    const SeenDialog &asked = answerer->seen.last();
    QCOMPARE(asked.title, QStringLiteral("PDF に書き出す"));
    QVERIFY(asked.save);
    QCOMPARE(asked.text, shownTitle + ".pdf");
    QCOMPARE(asked.folder, dir->path());
    QCOMPARE(asked.filters, QStringList{"PDF ファイル(*.pdf) (*.pdf)"});

    QCOMPARE(pdfPageCount(readFile(pdf)), pages);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(shownTitle), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("鳥類図鑑")));
    for (int k = 1; k <= count; ++k) {
        // U+9CE5, not the radical U+2FC3 that some faces draw alike.
        const QRegularExpression line(QStringLiteral("No\\.%1\\s+ヤマ鳥%1\n").arg(k));
        QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("コメント%1・春～秋").arg(k)));
    }
    QVERIFY(text.contains(QStringLiteral("【住んでいるところ】林の中")));
    QVERIFY(!text.contains(QStringLiteral("小さい")));
    // The page number "1 / n", its blanks as a reader keeps them.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b1\\s*/\\s*%1\\b").arg(pages))));
    QCOMPARE(otherFiles(), QStringList{shownTitle + ".pdf"});
    // The page says what was written, and where, without a box to close.
    QCOMPARE(control<QLabel>(&w, "ExportStatus")->toolTip(), QStringLiteral("PDFファイルを書き出しました：") + pdf);
    QVERIFY(control<QLabel>(&w, "ExportStatus")->isVisible());
}

void BookletTest::printsPicturesUprightAndSharp()
{
    writeSidewaysPhoto(dir->filePath("phone.jpg"));
    Form2 w;
    listBook(w, {recordLine(1, "", "phone.jpg", "スマホの写真"), recordLine(2, "", "gone.jpg", "消えた写真")});
    answerer->choose("写真.pdf");
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);

    const QString pdf = dir->filePath("写真.pdf");
    const QList<PdfImage> images = pdfImages(pdf);
    QCOMPARE(images.size(), 2);
    // The photo stands upright, decoded only as large as it is printed, at 300 pixels an inch.
    // 3000 × 4000 upright, fitted into the picture's place on the page.
    QCOMPARE(images[0].pixels, QSize(512, 683));
    QVERIFY(images[0].ppiAcross >= 300);
    QVERIFY(images[0].ppiDown >= 300);
    // A missing picture gets the not-found picture and a note; the booklet is written all the same.
    QVERIFY(pdfText(pdf).contains(QStringLiteral("画像が見つかりません：gone.jpg")));
}

void BookletTest::asksBeforeReplacing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void BookletTest::asksBeforeReplacing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    const QString pdf = dir->filePath("old.pdf");
    writeFile(pdf, "old");
    Form2 w;
    listBook(w, records(1));
    typeText(&w, "Text101", "birds");
    answerer->choose(pdf);
    answerer->press(answer);
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);
    QCOMPARE(answerer->seen.last().text, QStringLiteral("「old.pdf」はすでにあります。\n上書きしますか？"));
    QCOMPARE(readFile(pdf).startsWith("%PDF"), replaced);
    QCOMPARE(otherFiles(), QStringList{"old.pdf"});
}

void BookletTest::cancelLeavesNoFile()
{
    // Long enough a booklet for the progress dialog to show on a fast
    // machine too; the cancel ends it there.
    writeSidewaysPhoto(dir->filePath("phone.jpg"));
    QStringList lines;
    for (int k = 1; k <= 400; ++k)
        lines << recordLine(k, "", "phone.jpg", QStringLiteral("写真%1").arg(k));
    Form2 w;
    listBook(w, lines);
    answerer->choose("写真.pdf");
    answerer->cancelProgress();
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);
    const SeenDialog &progress = answerer->seen.last();
    QCOMPARE(progress.title, QStringLiteral("PDF書出し"));
    QCOMPARE(otherFiles(), QStringList());
}

void BookletTest::reportsAFolderItCannotWriteTo()
{
    const QString locked = dir->filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString pdf = locked + "/鳥類図鑑.pdf";
    Form2 w;
    listBook(w, records(2));
    answerer->choose(pdf);
    answerer->press(QMessageBox::Ok);
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);
    const SeenDialog &report = answerer->seen.last();
    QCOMPARE(report.title, QStringLiteral("PDF書出し"));
    QCOMPARE(report.icon, QMessageBox::Warning);
    QVERIFY(report.text.startsWith(QStringLiteral("PDFファイルを書き出せませんでした。\n") + pdf + "\n"));
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void BookletTest::withoutRecordsOffersTheLookUpScreen()
{
    Form2 w;
    w.show();
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
    answerer->press(QMessageBox::No);
    click(&w, "Command103");
    VERIFY_DIALOGS(*answerer);
    QCOMPARE(answerer->seen.last().text, QStringLiteral("書き出すデータがありません\n調べる画面を表示しますか"));
    QCOMPARE(otherFiles(), QStringList());
}

void BookletTest::oneCoreOrTwoDrawTheSamePages()
{
    // Ten records on three pages, each picture of a colour and shape of its
    // own, one missing: pictures decoded out of order must still land in
    // their own cells.
    booklet::Booklet book;
    book.title = QStringLiteral("山の鳥");
    book.bookName = QStringLiteral("鳥類図鑑");
    book.notFound = QImage(40, 30, QImage::Format_RGB32);
    book.notFound.fill(Qt::lightGray);
    for (int k = 1; k <= 10; ++k) {
        const QString path = dir->filePath(QStringLiteral("bird%1.jpg").arg(k));
        if (k != 6) {
            QImage picture(200 + 150 * (k % 4), 200 + 100 * (k % 3), QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(k * 36, 200, 220));
            QVERIFY(picture.save(path));
        }
        book.entries << booklet::Entry{QString::number(k), QStringLiteral("ヤマ鳥%1").arg(k),
                                       QStringLiteral("コメント%1").arg(k), {QStringLiteral("【色】%1").arg(k)}, path};
    }
    // How many threads decode is not a person's choice: the booklet is
    // written through its writer, once with one and once with two.
    QList<QImage> pages[2];
    QString texts[2];
    for (int threads : {1, 2}) {
        const QString pdf = dir->filePath(QStringLiteral("threads%1.pdf").arg(threads));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(booklet::write(&file, book, {}, threads), booklet::Outcome::Written);
        file.close();
        const QString folder = dir->filePath(QStringLiteral("pages%1").arg(threads));
        QVERIFY(QDir().mkpath(folder));
        pages[threads - 1] = pdfPages(pdf, folder, 40);
        texts[threads - 1] = pdfText(pdf);
    }
    QCOMPARE(pages[0].size(), 3);
    QVERIFY(texts[0].contains(QStringLiteral("ヤマ鳥10")));
    QCOMPARE(texts[1], texts[0]);
    for (int page = 0; page < 3; ++page)
        QVERIFY2(pages[1][page] == pages[0][page], qPrintable(QStringLiteral("page %1").arg(page + 1)));
}

QTEST_MAIN(BookletTest)
#include "booklet_test.moc"
