// The sample bird book a newcomer starts with: the first open dialog starts
// in its folder, and the book opens, lists, shows its pictures and narrows
// to the birds of the seashore. To register into it, a copy is made.

#include "support/dialog_answerer.h"
#include "support/window_driver.h"

#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/picture_file.h"
#include "platform/sample_folder.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

QString sampleFolder()
{
    return QDir::cleanPath(QFINDTESTDATA("../../samples/鳥類図鑑"));
}

QString sampleBook() { return sampleFolder() + QStringLiteral("/鳥類図鑑.tvx"); }

void openOnLookUp(Form2 &w, DialogAnswerer &dialogs, const QString &path)
{
    w.show();
    chooseMenu(&w, "zrs");
    dialogs.choose(path);
    click(&w, "Command5");
}

QString labelText(Form2 &w, const char *name) { return control<QLabel>(&w, name)->text(); }

} // namespace

class SampleBookTest : public QObject {
    Q_OBJECT
private slots:
    void firstOpenStartsInTheSampleBook();
    void saveNeverStartsInTheSampleBook();
    void laterOpenStartsWhereTheLastBookWas();
    void hasTenItemsAndEveryPicture();
    void narrowsToTheSeashore();
    void registeringOffersACopyOfTheSample_data();
    void registeringOffersACopyOfTheSample();
    void registeringOffersTheEarlierCopy_data();
    void registeringOffersTheEarlierCopy();
};

void SampleBookTest::firstOpenStartsInTheSampleBook()
{
    QVERIFY(QFileInfo::exists(sampleBook()));
    DialogAnswerer dialogs;
    Form2 w;
    QCOMPARE(w.CommonDialog1.StartFolder, sampleFolder());
    openOnLookUp(w, dialogs, QStringLiteral("鳥類図鑑.tvx"));   // typed as a name in the folder shown
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.at(0).folder, sampleFolder());
    QCOMPARE(QDir::cleanPath(w.book.path()), sampleBook());
    QCOMPARE(w.book.recordsWhenOpened(), 12);
}

void SampleBookTest::saveNeverStartsInTheSampleBook()
{
    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zmk");
    typeText(&w, "Text2", "野鳥");
    dialogs.cancel();
    click(&w, "Command3");
    VERIFY_DIALOGS(dialogs);
    const SeenDialog &asked = dialogs.seen.at(0);
    QVERIFY(asked.save);
    QVERIFY2(asked.folder != sampleFolder(), qPrintable(asked.folder));
    QVERIFY(w.BookFolder.isEmpty());   // cancelled: still no folder of the user's
}

void SampleBookTest::laterOpenStartsWhereTheLastBookWas()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("鳥類図鑑.tvx");
    QVERIFY(QFile::copy(sampleBook(), path));
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, path);
    click(&w, "Command5");   // closes the book, back to the start screen
    chooseMenu(&w, "zrs");
    dialogs.cancel();
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.seen.at(1).folder, dir.path());
}

void SampleBookTest::hasTenItemsAndEveryPicture()
{
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, sampleBook());
    for (int i = 0; i < 10; ++i) {
        const QString item = QStringLiteral("Text1(%1)").arg(i);
        QVERIFY2(!control<QLineEdit>(&w, item)->text().isEmpty(), qPrintable(item));
        QVERIFY2(!comboEntries(&w, QStringLiteral("Combo1(%1)").arg(i)).isEmpty(), qPrintable(item));
    }
    click(&w, "Command4");   // 全ての画像の表示
    QCOMPARE(w.List1->count(), 12);
    for (int row = 0; row < 12; ++row) {
        clickListEntry(&w, "List1", row);
        QVERIFY2(!control<ImageBox>(&w, "Image1")->picture().isNull(), qPrintable(labelText(w, "Label7")));
        QVERIFY(!w.MissingPictureShown);
    }
    VERIFY_DIALOGS(dialogs);
}

void SampleBookTest::narrowsToTheSeashore()
{
    DialogAnswerer dialogs;
    Form2 w;
    openOnLookUp(w, dialogs, sampleBook());
    QCOMPARE(control<QLineEdit>(&w, "Text1(0)")->text(), QStringLiteral("住んでいるところ"));
    QCOMPARE(comboEntries(&w, "Combo1(0)").value(0), QStringLiteral("海辺"));
    pickEntry(&w, "Combo1(0)", 0);
    QCOMPARE(entries(w.List1), (QStringList{"カモメ", "ウミネコ", "イソヒヨドリ"}));
    clickListEntry(&w, "List1", 2);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(labelText(w, "Label8"), QStringLiteral("イソヒヨドリ"));
    QCOMPARE(labelText(w, "Label7"), QStringLiteral("isohiyodori.gif"));
    // Its own size, held only as large as it is shown.
    QCOMPARE(w.Picture1->pixelSize(), QSize(640, 480));
    QCOMPARE(control<ImageBox>(&w, "Image1")->picture().size(),
             QSize(640, 480).scaled(picturefile::kShownMaxSide, picturefile::kShownMaxSide, Qt::KeepAspectRatio));
}

void SampleBookTest::registeringOffersACopyOfTheSample_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::newRow("copy") << true;
    QTest::newRow("declined") << false;
}

// The sample is the program's own: opened on Step 2 it is offered as a copy
// among the person's documents, next to an earlier copy, and that copy is
// opened; declined, nothing is opened. The sample itself stays as it is.
void SampleBookTest::registeringOffersACopyOfTheSample()
{
    QFETCH(bool, agreed);
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home.path()));
    QVERIFY(QDir().mkpath(QDir(documents).filePath("図鑑/鳥類図鑑")));
    const QStringList sampleFiles = QDir(sampleFolder()).entryList(QDir::Files);

    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(QStringLiteral("鳥類図鑑.tvx"));
    dialogs.press(agreed ? QMessageBox::Yes : QMessageBox::No);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    qputenv("HOME", realHome);

    const QString copy = QDir(documents).filePath("図鑑/鳥類図鑑_2");
    const SeenDialog &asked = dialogs.seen.last();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QVERIFY2(asked.text.contains(copy), qPrintable(asked.text));
    QCOMPARE(QDir(sampleFolder()).entryList(QDir::Files), sampleFiles);
    if (!agreed) {
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(caption(&w, "Command5"), QStringLiteral("図鑑を開く"));
        QCOMPARE(w.List2->count(), 0);
        return;
    }
    QCOMPARE(w.book.path(), QDir(copy).filePath("鳥類図鑑.tvx"));
    QCOMPARE(w.book.recordsWhenOpened(), 12);
    QCOMPARE(caption(&w, "Command5"), QStringLiteral("図鑑を閉じる"));
    QCOMPARE(QDir(copy).entryList(QDir::Files), sampleFiles);
    for (const QString &name : sampleFiles) {
        QFile original(QDir(sampleFolder()).filePath(name)), copied(QDir(copy).filePath(name));
        QVERIFY(original.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), original.readAll());
        QVERIFY(copied.permissions() & QFile::WriteOwner);
    }
    // The next dialog starts in the copy.
    QCOMPARE(w.BookFolder, copy);
}

void SampleBookTest::registeringOffersTheEarlierCopy_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("opened");   // the copy's folder under 図鑑, or none
    QTest::newRow("the earlier copy") << QMessageBox::Yes << "鳥類図鑑_2";
    QTest::newRow("a new copy") << QMessageBox::No << "鳥類図鑑_3";
    QTest::newRow("cancelled") << QMessageBox::Cancel << "";
}

// The sample opened on Step 2 once more, after copies were made: the copy
// used last is offered first (the person's own birds are there), a new copy
// still is, and nothing happens on a cancel. The question has three buttons
// that say what they do.
void SampleBookTest::registeringOffersTheEarlierCopy()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, opened);
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QDir documents(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("図鑑"));
    QVERIFY(documents.path().startsWith(home.path()));
    QCOMPARE(samplefolder::copyFolder(sampleFolder(), documents.filePath("鳥類図鑑")), QString());
    QCOMPARE(samplefolder::copyFolder(sampleFolder(), documents.filePath("鳥類図鑑_2")), QString());
    // The first copy was used long ago, the second lately.
    QFile older(documents.filePath("鳥類図鑑/鳥類図鑑.tvx"));
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    older.close();
    const QStringList sampleFiles = QDir(sampleFolder()).entryList(QDir::Files);

    DialogAnswerer dialogs;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs.choose(sampleBook());
    dialogs.press(answer);
    click(&w, "Command5");
    VERIFY_DIALOGS(dialogs);
    qputenv("HOME", realHome);

    const SeenDialog &asked = dialogs.seen.last();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(asked.buttonTexts, (QStringList{"前にコピーした図鑑を開く", "新しくコピーする", "キャンセル"}));
    QCOMPARE(asked.text,
             QStringLiteral("これはプログラムについている見本の図鑑なので、そのままでは登録に使えません。\n"
                            "前にコピーした図鑑\n%1\nを開きますか？\n"
                            "新しくコピーするときは、見本のフォルダーを\n%2\nにコピーして、コピーを開きます。")
                 .arg(QDir::toNativeSeparators(documents.filePath("鳥類図鑑_2/鳥類図鑑.tvx")),
                      QDir::toNativeSeparators(documents.filePath("鳥類図鑑_3"))));
    QCOMPARE(QDir(sampleFolder()).entryList(QDir::Files), sampleFiles);
    if (opened.isEmpty()) {
        QVERIFY(!documents.exists("鳥類図鑑_3"));
        QCOMPARE(caption(&w, "Command5"), QStringLiteral("図鑑を開く"));
        return;
    }
    QCOMPARE(w.book.path(), documents.filePath(opened + "/鳥類図鑑.tvx"));
    QCOMPARE(caption(&w, "Command5"), QStringLiteral("図鑑を閉じる"));
    QCOMPARE(QDir(documents.filePath(opened)).entryList(QDir::Files), sampleFiles);
    QCOMPARE(documents.exists("鳥類図鑑_3"), answer == QMessageBox::No);
    QCOMPARE(w.BookFolder, documents.filePath(opened));
}

QTEST_MAIN(SampleBookTest)
#include "sample_book_test.moc"
