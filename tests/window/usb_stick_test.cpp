// A book on a USB stick: a real exFAT file system, made in an image file,
// attached as a loop device and mounted with exfat-fuse. The stick takes no
// name with : * ? " < > | \ and does not tell upper from lower case; saving,
// the backup, registering and the HTML page all work there. Mounting needs
// root: for anyone else the test says so and is skipped.

#include "support/dialog_answerer.h"
#include "support/fault_files.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/window_driver.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

using namespace testsupport;

namespace {

// Runs a command; its error output when it fails, or an empty string.
QString run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return {};
}

} // namespace

class UsbStickTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void savingOverTheBookMakesItsBackup();
    void registeringPicturesTheStickNamesOtherwise();
    void htmlPageOnTheStick();

private:
    void open(Form2 &w, const char *menu, const char *opener);

    QTemporaryDir work;
    QString device;
    QString stick;
    QString book;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void UsbStickTest::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("Mounting an exFAT file system needs root (losetup, mount.exfat-fuse); run make test as root.");
    QVERIFY(work.isValid());
    const QString image = work.filePath("stick.img");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(32 << 20));
    file.close();
    stick = work.filePath("stick");
    QVERIFY(QDir().mkpath(stick));
    QString failure = run("mkfs.exfat", {image});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run("losetup", {"-f", "--show", image}, &device);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run("mount.exfat-fuse", {device, stick});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void UsbStickTest::cleanupTestCase()
{
    if (!device.isEmpty()) {
        run("fusermount", {"-u", stick});
        run("losetup", {"-d", device});
    }
}

void UsbStickTest::init()
{
    const QDir root(stick);
    for (const QString &name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QVERIFY(QFileInfo(root.filePath(name)).isDir() ? QDir(root.filePath(name)).removeRecursively()
                                                       : QFile::remove(root.filePath(name)));
    book = root.filePath("鳥類図鑑.tvx");
    writeFile(book, bookBytes(bookLines()));
    writePicture(root.filePath("a.jpg"), QSize(40, 30));
    writePicture(root.filePath("b.jpg"), QSize(30, 40));
    dialogs = std::make_unique<DialogAnswerer>();
}

void UsbStickTest::open(Form2 &w, const char *menu, const char *opener)
{
    w.show();
    chooseMenu(&w, menu);
    dialogs->choose(book);
    click(&w, opener);
}

void UsbStickTest::savingOverTheBookMakesItsBackup()
{
    Form2 w;
    open(w, "zmk", "Command4");
    typeText(&w, "Text1(1)", "からだ");
    dialogs->choose(book);
    dialogs->press(QMessageBox::Yes);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(dialogs->seen.constLast().text, QStringLiteral("バックアップを作成しました"));
    QStringList expected = bookLines();
    expected[1] = "からだ,大,小,";
    QCOMPARE(readFile(book), bookBytes(expected));
    QCOMPARE(readFile(QDir(stick).filePath("鳥類図鑑BK.tvx")), bookBytes(bookLines()));
    QVERIFY(!QFileInfo::exists(book + ".lock"));
}

// A name with a colon and a question mark is stored with both in full
// width; a name that differs from a picture there only in case gets a free
// one. Each record names its file as it is on the stick.
void UsbStickTest::registeringPicturesTheStickNamesOtherwise()
{
    const QString photos = work.filePath("photos");
    QVERIFY(QDir().mkpath(photos));
    const QString autumn = QDir(photos).filePath("秋の:波?.JPG");
    const QString upper = QDir(photos).filePath("A.JPG");
    writePicture(autumn, QSize(50, 20));
    writePicture(upper, QSize(20, 50));

    Form2 w;
    open(w, "zrg", "Command5");
    dropFiles(&w, "List1", {autumn, upper});
    QCOMPARE(entries(w.List1), (QStringList{autumn, upper}));
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "波");
    click(&w, "Command3");
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "上");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);

    QCOMPARE(readFile(book), bookBytes(bookLines() << recordLine(3, "\u3000", "秋の：波？.JPG", "波")
                                                   << recordLine(4, "\u3000", "A_2.JPG", "上")));
    QCOMPARE(readFile(QDir(stick).filePath("秋の：波？.JPG")), readFile(autumn));
    QCOMPARE(readFile(QDir(stick).filePath("A_2.JPG")), readFile(upper));
    QCOMPARE(QDir(stick).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.jpg", "A_2.JPG", "b.jpg", "秋の：波？.JPG", "鳥類図鑑.tvx"}));
}

void UsbStickTest::htmlPageOnTheStick()
{
    UrlCatcher browser;
    Form2 w;
    open(w, "zrs", "Command5");
    click(&w, "Command4");
    click(&w, "Command7");
    clickTab(&w, "TabStrip1", 0);
    typeText(&w, "Text101", "鳥");
    const QString page = QDir(stick).filePath("鳥.html");
    dialogs->choose(page);
    click(&w, "Command101");
    VERIFY_DIALOGS(*dialogs);
    const QByteArray html = readFile(page);
    QVERIFY2(html.contains("<a href='a.jpg' >") && html.contains("<a href='b.jpg' >"), html.constData());
    QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

QTEST_MAIN(UsbStickTest)
#include "usb_stick_test.moc"
