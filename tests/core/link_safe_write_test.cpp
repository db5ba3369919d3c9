// No write goes through a link. A book's folder from a stranger may hold a
// link under the name of the backup, the book, a page or a picture, leading
// to a file of the person's elsewhere: the file there keeps its bytes, and
// the name gets a file of its own.

#include "support/file_bytes.h"
#include "book/book_file.h"
#include "platform/disk_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::write;

namespace {

int modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

bool isLink(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

const QByteArray kVictim = "the person's own file\n";
const QByteArray kBook = ",\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,";

} // namespace

class LinkSafeWriteTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void anythingAtSeesEveryEntry_data();
    void anythingAtSeesEveryEntry();
    void replacingNeverFollowsALink_data();
    void replacingNeverFollowsALink();
    void replacedFileKeepsItsPermissions_data();
    void replacedFileKeepsItsPermissions();
    void uncommittedFileLeavesNothing();
    void backupNeverFollowsALink();
    void appendNeverFollowsALink_data();
    void appendNeverFollowsALink();

private:
    // What is at name in the folder: a file, links, a pipe, a folder.
    void make(const QString &kind, const QString &name);

    std::unique_ptr<QTemporaryDir> root;
    QString folder;
    QString victim;   // outside the folder
};

void LinkSafeWriteTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    folder = root->filePath("book");
    QVERIFY(QDir().mkpath(folder));
    victim = root->filePath("victim");
    write(victim, kVictim);
}

void LinkSafeWriteTest::make(const QString &kind, const QString &name)
{
    const QByteArray at = QFile::encodeName(QDir(folder).filePath(name));
    if (kind == "file")
        write(QString::fromLocal8Bit(at), "old");
    else if (kind == "link")
        QCOMPARE(::symlink("../victim", at.constData()), 0);
    else if (kind == "absolute link")
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), at.constData()), 0);
    else if (kind == "dangling link")
        QCOMPARE(::symlink("../made-by-a-write", at.constData()), 0);
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(at.constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(QString::fromLocal8Bit(at)));
}

void LinkSafeWriteTest::anythingAtSeesEveryEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("something");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("file") << "file" << true;
    QTest::newRow("link") << "link" << true;
    QTest::newRow("dangling link") << "dangling link" << true;
    QTest::newRow("pipe") << "pipe" << true;
    QTest::newRow("folder") << "folder" << true;
}

void LinkSafeWriteTest::anythingAtSeesEveryEntry()
{
    QFETCH(QString, kind);
    QFETCH(bool, something);
    make(kind, "x.html");
    QCOMPARE(diskfile::anythingAt(QDir(folder).filePath("x.html")), something);
}

// The backup, the whole book, a page, a PDF, a saved picture: all are
// written by saveAtomically.
void LinkSafeWriteTest::replacingNeverFollowsALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("file") << "file" << true;
    QTest::newRow("link") << "link" << true;
    QTest::newRow("absolute link") << "absolute link" << true;
    QTest::newRow("dangling link") << "dangling link" << true;
    QTest::newRow("pipe") << "pipe" << true;
    QTest::newRow("folder") << "folder" << false;
}

void LinkSafeWriteTest::replacingNeverFollowsALink()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    make(kind, "鳥BK.tvx");
    const QString path = QDir(folder).filePath("鳥BK.tvx");
    const QString reason = diskfile::saveAtomically(path, kBook);
    QCOMPARE(reason.isEmpty(), written);
    if (written) {
        QVERIFY(!isLink(path));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(bytesOf(path), kBook);
    } else {
        QVERIFY(QFileInfo(path).isDir());
    }
    QCOMPARE(bytesOf(victim), kVictim);
    QVERIFY(!QFile::exists(root->filePath("made-by-a-write")));
    // Nothing is left beside it: the new file went into place or away.
    QStringList expected = {"鳥BK.tvx"};
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), expected);
}

// A replaced file keeps its permissions; a new one, or one in place of a
// link, gets those of any new file. A read-only file stays as it is: the
// person made it so.
void LinkSafeWriteTest::replacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("written");
    QTest::newRow("private file") << "file" << 0600 << true;
    QTest::newRow("shared file") << "file" << 0664 << true;
    QTest::newRow("read-only file") << "file" << 0444 << false;
    QTest::newRow("nothing") << "" << 0 << true;
    QTest::newRow("link to a read-only file") << "link" << 0 << true;
}

void LinkSafeWriteTest::replacedFileKeepsItsPermissions()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, written);
    const QString path = QDir(folder).filePath("page.html");
    make(kind, "page.html");
    QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0440), 0);
    if (kind == "file")
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString reason = diskfile::saveAtomically(path, "<html>");
    QCOMPARE(reason, written ? QString() : QString::fromLocal8Bit(strerror(EACCES)));
    QCOMPARE(bytesOf(path), written ? QByteArray("<html>") : QByteArray("old"));
    QCOMPARE(modeOf(path), kind == "file" ? mode : int(0666 & ~mask));
    QCOMPARE(modeOf(victim), 0440);
    QCOMPARE(bytesOf(victim), kVictim);
}

// A booklet cancelled half way: the name keeps what it had, and the
// unfinished file is gone.
void LinkSafeWriteTest::uncommittedFileLeavesNothing()
{
    make("link", "booklet.pdf");
    const QString path = QDir(folder).filePath("booklet.pdf");
    {
        diskfile::ReplacingFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.device()->write("%PDF-1.4 half"), qint64(13));
    }
    QVERIFY(isLink(path));
    QCOMPARE(bytesOf(victim), kVictim);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"booklet.pdf"});
}

// The book reached through a link is read through it (the person chose the
// link); its backup is a file of its own beside it, never a link's target.
void LinkSafeWriteTest::backupNeverFollowsALink()
{
    const QString book = QDir(folder).filePath("鳥.tvx");
    write(book, kBook);
    make("link", "鳥BK.tvx");
    QCOMPARE(bookfile::writeBackup(book), QString());
    QCOMPARE(bytesOf(victim), kVictim);
    QVERIFY(!isLink(bookfile::backupPath(book)));
    QCOMPARE(bytesOf(bookfile::backupPath(book)), kBook);

    // A pipe as the book is told about, not waited on.
    const QString pipe = QDir(folder).filePath("pipe.tvx");
    make("pipe", "pipe.tvx");
    QCOMPARE(bookfile::writeBackup(pipe), QStringLiteral("名前付きパイプです"));
    QVERIFY(!diskfile::anythingAt(bookfile::backupPath(pipe)));
}

// A record is appended to the book file itself: a link, a pipe or a
// folder at the book's name is refused with its reason, and nothing
// anywhere changes.
void LinkSafeWriteTest::appendNeverFollowsALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file") << "file" << "";
    QTest::newRow("link") << "link" << "図鑑ファイルがリンクなので、リンクの先には書き込みません。";
    QTest::newRow("dangling link") << "dangling link" << "図鑑ファイルがリンクなので、リンクの先には書き込みません。";
    QTest::newRow("pipe") << "pipe" << QString::fromLocal8Bit(strerror(ENXIO));
    QTest::newRow("folder") << "folder" << QString::fromLocal8Bit(strerror(EISDIR));
}

void LinkSafeWriteTest::appendNeverFollowsALink()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    make(kind, "鳥.tvx");
    const QString book = QDir(folder).filePath("鳥.tvx");
    QCOMPARE(bookfile::appendLine(book, "1,c,a.jpg,n,,,,,,,,,,,"), reason);
    QCOMPARE(bytesOf(victim), kVictim);
    QVERIFY(!QFile::exists(root->filePath("made-by-a-write")));
    if (kind == "file")
        QCOMPARE(bytesOf(book), QByteArray("old\r\n1,c,a.jpg,n,,,,,,,,,,,"));
}

QTEST_GUILESS_MAIN(LinkSafeWriteTest)
#include "link_safe_write_test.moc"
