// The rules behind the Step 2 screen: which dropped files are listed, the
// size of the record picture, and how an image is stored in the book's
// folder without replacing a different one.

#include "register/dropped_files.h"
#include "register/image_store.h"
#include "register/picture_convert.h"
#include "register/picture_fit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RegisterRulesTest : public QObject {
    Q_OBJECT
private slots:
    void localFiles();
    void imageEnding_data();
    void imageEnding();
    void jpegName_data();
    void jpegName();
    void recordPicture_data();
    void recordPicture();
    void plainFileName_data();
    void plainFileName();
    void numberedName_data();
    void numberedName();
    void planKeepsDifferentImages();
    void planTellsNoCaseApart();
    void windowsFileName_data();
    void windowsFileName();
    void storableNameOnAnOrdinaryFolder();
    void copyRefusesAnExistingFile();
};

void RegisterRulesTest::localFiles()
{
    // With a host: this machine by name or as localhost, in any case; a file
    // of another machine is none of this one's.
    const QList<QUrl> urls{QUrl("file:///home/u/写真/a.jpg"), QUrl("https://example.org/b.jpg"),
                           QUrl("file:///tmp/with%20space.GIF"), QUrl("file://localhost/tmp/c%23.bmp"),
                           QUrl("file://Tsubame/tmp/d.jpg"), QUrl("file://kamome/tmp/e.jpg")};
    QCOMPARE(droppedfiles::localFiles(urls, "tsubame"),
             (QStringList{"/home/u/写真/a.jpg", "/tmp/with space.GIF", "/tmp/c#.bmp", "/tmp/d.jpg"}));
}

void RegisterRulesTest::imageEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("listed");
    for (const char *ending : {".jpg", ".jpeg", ".gif", ".bmp", ".png", ".webp", ".heic", ".heif", ".JPG", ".JPEG",
                               ".GIF", ".BMP", ".PNG", ".WEBP", ".HEIC", ".HEIF"})
        QTest::addRow("%s", ending) << QStringLiteral("/p/a") + ending << true;
    QTest::newRow("mixed case") << "/p/photo.Jpg" << false;
    QTest::newRow("mixed case HEIC") << "/p/IMG_0001.Heic" << false;
    QTest::newRow("text") << "/p/b.txt" << false;
    QTest::newRow("ending without its dot") << "/p/bheic" << false;
    QTest::newRow("AVIF") << "/p/b.avif" << false;
}

void RegisterRulesTest::imageEnding()
{
    QFETCH(QString, path);
    QFETCH(bool, listed);
    QCOMPARE(droppedfiles::hasImageEnding(path), listed);
}

void RegisterRulesTest::jpegName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("jpeg");
    QTest::newRow("HEIC") << "IMG_0001.HEIC" << true << "IMG_0001.jpg";
    QTest::newRow("heif") << "IMG_0001.heif" << true << "IMG_0001.jpg";
    QTest::newRow("PNG") << "スクリーンショット 2024-05-01.png" << true << "スクリーンショット 2024-05-01.jpg";
    QTest::newRow("WebP, mixed case") << "bird.WebP" << true << "bird.jpg";
    QTest::newRow("dots in the name") << "秋の.波.heic" << true << "秋の.波.jpg";
    QTest::newRow("JPEG stays") << "IMG_0001.JPG" << false << "IMG_0001.JPG";
    QTest::newRow("jpeg stays") << "photo.jpeg" << false << "photo.jpeg";
    QTest::newRow("GIF") << "a.gif" << false << "a.gif.jpg";
    QTest::newRow("a name typed without ending") << "秋の波" << false << "秋の波.jpg";
    QTest::newRow("a dot that is no ending") << "Mr. Bird" << false << "Mr. Bird.jpg";
}

// The name a converted picture is stored under always tells a JPEG, also
// when the person typed another into the file name box.
void RegisterRulesTest::jpegName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, converted);
    QFETCH(QString, jpeg);
    QCOMPARE(pictureconvert::storedAsJpeg(fileName), converted);
    QCOMPARE(pictureconvert::jpegName(fileName), jpeg);
}

void RegisterRulesTest::recordPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("portrait 1000 x 2000") << QSize(1000, 2000) << QSize(1450, 2900);
    QTest::newRow("landscape 2000 x 1000") << QSize(2000, 1000) << QSize(3800, 1900);
    QTest::newRow("square") << QSize(1234, 1234) << QSize(3800, 3800);
    QTest::newRow("nearly square landscape") << QSize(3000, 2900) << QSize(3800, 3673);
    QTest::newRow("no picture") << QSize(0, 0) << QSize(3800, 2900);
}

void RegisterRulesTest::recordPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QCOMPARE(picturefit::recordPicture(picture.width(), picture.height()), shown);
}

void RegisterRulesTest::plainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "スズメ.jpg" << true;
    QTest::newRow("leading dot") << ".hidden.jpg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent") << "../a.jpg" << false;
    QTest::newRow("sub folder") << "sub/a.jpg" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "sub\\a.jpg" << false;
    QTest::newRow("drive") << "C:a.jpg" << false;
    QTest::newRow("colon later") << "ab:c.jpg" << true;
}

void RegisterRulesTest::plainFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(imagestore::isPlainFileName(name), plain);
}

void RegisterRulesTest::numberedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("extension") << "IMG_0001.JPG" << 2 << "IMG_0001_2.JPG";
    QTest::newRow("two dots") << "a.b.jpg" << 3 << "a.b_3.jpg";
    QTest::newRow("no extension") << "photo" << 2 << "photo_2";
    QTest::newRow("leading dot only") << ".jpg" << 2 << ".jpg_2";
}

void RegisterRulesTest::numberedName()
{
    QFETCH(QString, name);
    QFETCH(int, k);
    QFETCH(QString, numbered);
    QCOMPARE(imagestore::numberedName(name, k), numbered);
}

void RegisterRulesTest::planKeepsDifferentImages()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("book") && root.mkpath("x"));
    const QString book = root.filePath("book");
    const QString source = root.filePath("x/IMG_0001.JPG");
    write(source, "new picture");

    // Nothing there yet: copied under its own name.
    imagestore::Plan plan = imagestore::plan(source, book, "IMG_0001.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("IMG_0001.JPG"));
    QVERIFY(plan.copy);

    // A different picture of that name, and of the first numbered name.
    write(root.filePath("book/IMG_0001.JPG"), "old picture");
    write(root.filePath("book/IMG_0001_2.JPG"), "older picture");
    plan = imagestore::plan(source, book, "IMG_0001.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("IMG_0001_3.JPG"));
    QVERIFY(plan.copy);

    // The same bytes under a numbered name: that file is the image.
    write(root.filePath("book/IMG_0001_3.JPG"), "new picture");
    plan = imagestore::plan(source, book, "IMG_0001.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("IMG_0001_3.JPG"));
    QVERIFY(!plan.copy);

    // The source is the file in the book's folder itself.
    plan = imagestore::plan(root.filePath("book/IMG_0001.JPG"), book, "IMG_0001.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("IMG_0001.JPG"));
    QVERIFY(!plan.copy);
    QCOMPARE(read(root.filePath("book/IMG_0001.JPG")), QByteArray("old picture"));
}

// A book copied back to Windows or onto a USB stick sees R1.JPG and r1.jpg
// as one file: a different picture never takes a name that differs only in
// case, and the same picture is the file that is there, under its own name.
void RegisterRulesTest::planTellsNoCaseApart()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("book") && root.mkpath("x"));
    const QString book = root.filePath("book");
    const QString source = root.filePath("x/R1.JPG");
    write(source, "new picture");
    write(root.filePath("book/r1.jpg"), "old picture");
    write(root.filePath("book/r1_2.JPG"), "older picture");

    imagestore::Plan plan = imagestore::plan(source, book, "R1.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("R1_3.JPG"));
    QVERIFY(plan.copy);

    write(root.filePath("book/r1_3.jpg"), "new picture");
    plan = imagestore::plan(source, book, "R1.JPG");
    QCOMPARE(plan.fileName, QStringLiteral("r1_3.jpg"));
    QVERIFY(!plan.copy);
}

void RegisterRulesTest::windowsFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "秋の 波.JPG" << "秋の 波.JPG";
    QTest::newRow("every reserved character") << "a:b*c?d\"e<f>g|h\\i.jpg" << "a：b＊c？d＂e＜f＞g｜h＼i.jpg";
    QTest::newRow("trailing dot") << "kamome.jpg." << "kamome.jpg";
    QTest::newRow("trailing blanks and dots") << "kamome.jpg . ." << "kamome.jpg";
    QTest::newRow("inner dots and blanks stay") << "a. b .jpg" << "a. b .jpg";
}

void RegisterRulesTest::windowsFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(imagestore::windowsFileName(name), stored);
}

// A folder whose file system takes every name keeps the name as it is and
// keeps no trace of being asked.
void RegisterRulesTest::storableNameOnAnOrdinaryFolder()
{
    QTemporaryDir dir;
    QCOMPARE(imagestore::storableName(dir.path(), "a:b?.jpg"), QStringLiteral("a:b?.jpg"));
    QCOMPARE(imagestore::storableName(dir.path(), "kamome.jpg"), QStringLiteral("kamome.jpg"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void RegisterRulesTest::copyRefusesAnExistingFile()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.jpg");
    const QString target = dir.filePath("b.jpg");
    write(source, "picture");
    QCOMPARE(imagestore::copy(source, target), QString());
    QCOMPARE(read(target), QByteArray("picture"));
    write(source, "other");
    QVERIFY(!imagestore::copy(source, target).isEmpty());
    QCOMPARE(read(target), QByteArray("picture"));
    QVERIFY(!imagestore::copy(dir.filePath("missing.jpg"), dir.filePath("c.jpg")).isEmpty());
}

QTEST_GUILESS_MAIN(RegisterRulesTest)
#include "register_rules_test.moc"
