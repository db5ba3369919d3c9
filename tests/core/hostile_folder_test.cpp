// A book's folder as a stranger may pack it: pictures named with folder
// parts, links out of the folder and links that lead nowhere, pipes and
// devices under a picture's or the book's name, a huge sparse book. Nothing
// outside the folder is read, copied or linked, and nothing waits on a pipe
// (a test that blocked would be stopped by its time limit).

#include "support/file_bytes.h"
#include "book/book_file.h"
#include "help/html_page.h"
#include "platform/disk_file.h"
#include "platform/folder_pictures.h"
#include "platform/picture_file.h"
#include "register/image_store.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::write;

namespace {

QByteArray jpeg(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

void link(const QString &target, const QString &at)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0, qPrintable(at));
}

void fifo(const QString &at)
{
    QVERIFY2(::mkfifo(QFile::encodeName(at).constData(), 0600) == 0, qPrintable(at));
}

// A file of size bytes that takes no room: a hole.
void sparse(const QString &at, qint64 size)
{
    QFile file(at);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// The whole tree below folder, each entry by its path and kind, so that a
// test sees anything made or changed in it.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        entries << QDir(folder).relativeFilePath(path) + (info.isSymLink() ? "@" : "")
                       + (info.isSymLink() ? QString() : QString::number(info.size()));
    }
    entries.sort();
    return entries;
}

} // namespace

class HostileFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void plainNames_data();
    void plainNames();
    void picturesStayInTheFolder_data();
    void picturesStayInTheFolder();
    void specialFilesAreNoPictures_data();
    void specialFilesAreNoPictures();
    void onlyRegularBooksOfSaneSizeAreRead_data();
    void onlyRegularBooksOfSaneSizeAreRead();
    void readFailuresSayWhy_data();
    void readFailuresSayWhy();
    void pageLinksOnlyPlainNames_data();
    void pageLinksOnlyPlainNames();
    void storeNeverWritesThroughALink_data();
    void storeNeverWritesThroughALink();
    void carriedPicturesAreFilesOfTheFolder();

private:
    std::unique_ptr<QTemporaryDir> root;
    QString book;        // the book's folder
    QString outside;     // beside it: what must never be read
    QString secret;      // a picture outside
};

// Each test has the book's folder and, beside it, a folder with a picture
// and a text that belong to someone else.
void HostileFolderTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    book = root->filePath("book");
    outside = root->filePath("outside");
    QVERIFY(QDir().mkpath(book + "/sub"));
    QVERIFY(QDir().mkpath(outside));
    secret = outside + "/private.jpg";
    write(secret, jpeg({40, 30}, Qt::red));
    write(outside + "/passwd", "root:x:0:0\n");
    write(book + "/a.jpg", jpeg({20, 10}, Qt::green));
    write(book + "/sub/b.jpg", jpeg({20, 10}, Qt::blue));
    write(book + "/Upper.JPG", jpeg({20, 10}, Qt::green));
    link("a.jpg", book + "/inside.jpg");
    link("sub/b.jpg", book + "/intosub.jpg");
    link("../outside/private.jpg", book + "/out.jpg");
    link(secret, book + "/absout.jpg");
    link("../book/a.jpg", book + "/roundabout.jpg");
    link("gone.jpg", book + "/dangling.jpg");
    link("../outside/none.jpg", book + "/danglingout.jpg");
    link(".", book + "/self.jpg");
    link("../outside/private.jpg", book + "/Twisted.jpg");
    fifo(book + "/pipe.jpg");
    link("/dev/zero", book + "/zero.jpg");
}

void HostileFolderTest::plainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "スズメ.jpg" << true;
    QTest::newRow("hidden") << ".a.jpg" << true;
    QTest::newRow("colon later") << "ab:c.jpg" << true;
    QTest::newRow("full-width drive") << "Ｃ:a.jpg" << true;
    QTest::newRow("markup") << "<img src=x>.jpg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent") << "../../etc/passwd" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("sub folder") << "sub/b.jpg" << false;
    QTest::newRow("trailing slash") << "a.jpg/" << false;
    QTest::newRow("backslash") << "..\\a.jpg" << false;
    QTest::newRow("drive") << "C:a.jpg" << false;
    QTest::newRow("drive and root") << "c:\\Windows\\a.jpg" << false;
    QTest::newRow("NUL") << QString("a.jpg") + QChar(0) + "../x" << false;
}

void HostileFolderTest::plainNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(FolderPictures::isPlainName(name), plain);
    // Registration stores only what the views find.
    QCOMPARE(imagestore::isPlainFileName(name), plain);
}

// What a record's picture name finds, looked up one by one (the record
// view, the booklet) and as a list (the HTML page): the same, and never a
// path outside the folder.
void HostileFolderTest::picturesStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");   // relative to the book's folder; empty: none
    QTest::newRow("file") << "a.jpg" << "a.jpg";
    QTest::newRow("other case") << "upper.jpg" << "Upper.JPG";
    QTest::newRow("missing names itself") << "none.jpg" << "none.jpg";
    QTest::newRow("link inside") << "inside.jpg" << "inside.jpg";
    QTest::newRow("link into a sub folder") << "intosub.jpg" << "intosub.jpg";
    QTest::newRow("link out and back in") << "roundabout.jpg" << "roundabout.jpg";
    QTest::newRow("link out") << "out.jpg" << "";
    QTest::newRow("absolute link out") << "absout.jpg" << "";
    QTest::newRow("link out, in another case") << "twisted.JPG" << "";
    QTest::newRow("dangling link") << "dangling.jpg" << "";
    QTest::newRow("dangling link out") << "danglingout.jpg" << "";
    QTest::newRow("link to the folder") << "self.jpg" << "";
    QTest::newRow("pipe") << "pipe.jpg" << "pipe.jpg";
    QTest::newRow("parent") << "../outside/private.jpg" << "";
    QTest::newRow("absolute") << secret << "";
    QTest::newRow("sub folder") << "sub/b.jpg" << "";
    QTest::newRow("backslash") << "..\\outside\\private.jpg" << "";
    QTest::newRow("drive") << "C:private.jpg" << "";
    QTest::newRow("dot dot") << ".." << "";
}

void HostileFolderTest::picturesStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    const QString expected = found.isEmpty() ? QString() : QDir(book).filePath(found);
    QCOMPARE(FolderPictures(book).path(name), expected);
    QCOMPARE(FolderPictures(book).paths({"a.jpg", name}), QStringList({book + "/a.jpg", expected}));
    // What is found is shown; what is not, shows as missing, as an empty
    // path does.
    if (found.isEmpty())
        QCOMPARE(picturefile::load(expected, 100).failure, picturefile::Failure::FileMissing);
}

// A pipe under a picture's name is never waited on, a device never read to
// its end, a huge file never read: each is a picture that cannot be read.
void HostileFolderTest::specialFilesAreNoPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pipe") << "pipe.jpg";
    QTest::newRow("link to a device") << "zero.jpg";
    QTest::newRow("folder") << "sub";
    QTest::newRow("huge") << "huge.jpg";
}

void HostileFolderTest::specialFilesAreNoPictures()
{
    QFETCH(QString, name);
    const QString path = QDir(book).filePath(name);
    if (name == "huge.jpg") {
        QByteArray start = jpeg({20, 10}, Qt::green);
        write(path, start);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(picturefile::kMaxPictureBytes + 1));
    }
    QCOMPARE(picturefile::load(path, 100).failure, picturefile::Failure::Unreadable);
    QVERIFY(!picturefile::headerSize(path).isValid());
    QCOMPARE(picturefile::headerSizes({path, book + "/a.jpg"}), QList<QSize>({QSize(), QSize(20, 10)}));
}

void HostileFolderTest::onlyRegularBooksOfSaneSizeAreRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("pipe") << "pipe.tvx" << int(bookfile::ReadResult::Status::NotAFile) << "名前付きパイプです";
    QTest::newRow("device through a link") << "zero.tvx" << int(bookfile::ReadResult::Status::NotAFile) << "デバイスです";
    QTest::newRow("sparse 2 GB") << "sparse.tvx" << int(bookfile::ReadResult::Status::TooLarge) << "2048.0 MB あります";
    QTest::newRow("a byte over the limit") << "over.tvx" << int(bookfile::ReadResult::Status::TooLarge) << "64.0 MB あります";
    QTest::newRow("as large as a book may be") << "limit.tvx" << int(bookfile::ReadResult::Status::Ok) << "";
    QTest::newRow("zeros") << "zeros.tvx" << int(bookfile::ReadResult::Status::NotABook) << "文字ではないバイトがあります";
    QTest::newRow("a picture") << "picture.tvx" << int(bookfile::ReadResult::Status::NotABook) << "文字ではないバイトがあります";
    QTest::newRow("folder") << "folder.tvx" << int(bookfile::ReadResult::Status::CannotOpen) << "フォルダです";
    QTest::newRow("dangling link") << "dangling.tvx" << int(bookfile::ReadResult::Status::CannotOpen)
                                   << QString::fromLocal8Bit(strerror(ENOENT));
    QTest::newRow("link to a book") << "linked.tvx" << int(bookfile::ReadResult::Status::Ok) << "";
}

void HostileFolderTest::onlyRegularBooksOfSaneSizeAreRead()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, error);
    const QString path = QDir(book).filePath(name);
    if (name == "pipe.tvx")
        fifo(path);
    else if (name == "zero.tvx")
        link("/dev/zero", path);
    else if (name == "sparse.tvx")
        sparse(path, 2048LL * 1024 * 1024);
    else if (name == "over.tvx")
        sparse(path, bookfile::kMaxBookBytes + 1);
    else if (name == "limit.tvx") {
        // A record with a comment that fills the book to its last byte.
        const QByteArray head = ",\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n1,";
        const QByteArray tail = ",a.jpg,n,,,,,,,,,,,";
        write(path, head + QByteArray(bookfile::kMaxBookBytes - head.size() - tail.size(), 'a') + tail);
    }
    else if (name == "zeros.tvx")
        write(path, QByteArray(1024 * 1024, '\0'));
    else if (name == "picture.tvx")
        write(path, jpeg({20, 10}, Qt::green));
    else if (name == "folder.tvx")
        QVERIFY(QDir().mkdir(path));
    else if (name == "dangling.tvx")
        link("nowhere.tvx", path);
    else if (name == "linked.tvx") {
        // The person may keep the book elsewhere and open it through a link.
        write(outside + "/real.tvx", ",\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n1,c,a.jpg,n,,,,,,,,,,,");
        link(outside + "/real.tvx", path);
    }

    const bookfile::ReadResult read = bookfile::read(path);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.error, error);
    // The bytes alone are read under the same rules; only a NUL is theirs to keep.
    const bookfile::ReadResult bytes = bookfile::readBytes(path);
    QCOMPARE(bytes.status, read.status == bookfile::ReadResult::Status::NotABook ? bookfile::ReadResult::Status::Ok
                                                                                   : read.status);
    QCOMPARE(bytes.bytes.isEmpty(), bytes.status != bookfile::ReadResult::Status::Ok);
    if (read.status == bookfile::ReadResult::Status::Ok) {
        QCOMPARE(read.lines.size(), 11);
        QCOMPARE(read.bytes.size(), QFileInfo(path).size());
        return;
    }
    QVERIFY(read.lines.isEmpty());
    QVERIFY(read.bytes.isEmpty());
    QVERIFY(!bookfile::readFailureText(read).isEmpty());
}

// The sentence under the file's path in the message that a book was not read.
void HostileFolderTest::readFailuresSayWhy_data()
{
    using Status = bookfile::ReadResult::Status;
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("text");
    QTest::newRow("read") << int(Status::Ok) << "" << 11 << "";
    QTest::newRow("cannot open") << int(Status::CannotOpen) << "Permission denied" << 0
                                 << "この図鑑ファイルを読めません。（Permission denied）";
    QTest::newRow("too many lines") << int(Status::TooManyLines) << "" << 1002
                                    << "この図鑑ファイルは 1002 行あります。図鑑に入るのは 1001 行（記録 991 件）までです。";
    QTest::newRow("pipe") << int(Status::NotAFile) << "名前付きパイプです" << 0
                          << "これは図鑑ファイルではないので、読みません。（名前付きパイプです）";
    QTest::newRow("too large") << int(Status::TooLarge) << "2048.0 MB あります" << 0
                               << "このファイルは大きすぎるので、図鑑として読みません。図鑑ファイルは 64 MB までです。（2048.0 MB あります）";
    QTest::newRow("no book") << int(Status::NotABook) << "文字ではないバイトがあります" << 0
                             << "これは図鑑ファイルではありません。（文字ではないバイトがあります）";
}

void HostileFolderTest::readFailuresSayWhy()
{
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(int, lineCount);
    QFETCH(QString, text);
    bookfile::ReadResult read;
    read.status = bookfile::ReadResult::Status(status);
    read.error = error;
    read.lineCount = lineCount;
    QCOMPARE(bookfile::readFailureText(read), text);
}

// The HTML page links a picture of the book's folder, never a path out of it.
void HostileFolderTest::pageLinksOnlyPlainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("linked");
    QTest::newRow("plain") << "a b.jpg" << "a%20b.jpg";
    QTest::newRow("parent") << "../../etc/passwd" << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
    QTest::newRow("backslash") << "..\\..\\etc\\passwd" << "";
    QTest::newRow("drive") << "C:passwd" << "";
}

void HostileFolderTest::pageLinksOnlyPlainNames()
{
    QFETCH(QString, name);
    QFETCH(QString, linked);
    const htmlpage::Entry entry = htmlpage::fromRecordLine("名", "1,c," + name + ",名,,,,,,,,,,,");
    const QString tag = htmlpage::pictureTag(entry);
    QVERIFY2(tag.startsWith("<a href='" + linked + "' ><IMG src='" + linked + "'"), qPrintable(tag));
    QVERIFY(!tag.contains("passwd") || linked.contains("passwd"));
}

// A registered picture is never written through a link at its name, and a
// link there is never read to compare: it is something at the name, and the
// picture takes a free name.
void HostileFolderTest::storeNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("at");      // what is at the picture's name
    QTest::addColumn<QString>("stored");  // the name the picture gets
    QTest::newRow("dangling link") << "dangling" << "new_2.jpg";
    QTest::newRow("link to the same bytes outside") << "same" << "new_2.jpg";
    QTest::newRow("pipe") << "pipe" << "new_2.jpg";
    QTest::newRow("nothing") << "" << "new.jpg";
}

void HostileFolderTest::storeNeverWritesThroughALink()
{
    QFETCH(QString, at);
    QFETCH(QString, stored);
    const QString source = root->filePath("source.jpg");
    write(source, bytesOf(secret));
    const QString target = outside + "/target.jpg";
    if (at == "dangling")
        link(target, book + "/new.jpg");
    else if (at == "same")
        link(secret, book + "/new.jpg");
    else if (at == "pipe")
        fifo(book + "/new.jpg");
    const QStringList outsideBefore = entriesBelow(outside);

    const imagestore::Plan plan = imagestore::plan(source, book, "new.jpg");
    QCOMPARE(plan.fileName, stored);
    QVERIFY(plan.copy);
    if (!at.isEmpty())
        QCOMPARE(imagestore::copy(source, book + "/new.jpg"), QStringLiteral("同じ名前のものがすでにあります"));
    QCOMPARE(imagestore::copy(source, QDir(book).filePath(plan.fileName)), QString());
    QCOMPARE(bytesOf(QDir(book).filePath(plan.fileName)), bytesOf(secret));
    QVERIFY(!QFileInfo(QDir(book).filePath(plan.fileName)).isSymLink());
    QCOMPARE(entriesBelow(outside), outsideBefore);
    // A pipe as the source is refused at once, never read.
    QCOMPARE(imagestore::copy(book + "/pipe.jpg", book + "/fromPipe.jpg"), QStringLiteral("通常のファイルではありません"));
    QVERIFY(!diskfile::anythingAt(book + "/fromPipe.jpg"));
}

// A book saved into another folder takes along the pictures of its folder,
// and nothing else: a link out, a name with a folder part and a pipe stay
// behind, their records as they were.
void HostileFolderTest::carriedPicturesAreFilesOfTheFolder()
{
    const QString to = root->filePath("copy");
    QVERIFY(QDir().mkdir(to));
    const QStringList records = {
        "1,c,a.jpg,n,,,,,,,,,,,",        "2,c,out.jpg,n,,,,,,,,,,,",   "3,c,../outside/private.jpg,n,,,,,,,,,,,",
        "4,c," + secret + ",n,,,,,,,,,,,", "5,c,pipe.jpg,n,,,,,,,,,,,", "6,c,inside.jpg,n,,,,,,,,,,,",
        "7,c,dangling.jpg,n,,,,,,,,,,,",  "8,c,zero.jpg,n,,,,,,,,,,,",
    };
    const imagestore::Carried carried = imagestore::carryPictures(book, to, records);
    QCOMPARE(carried.reason, QString());
    QCOMPARE(carried.records, records);
    QCOMPARE(entriesBelow(to), QStringList({"a.jpg" + QString::number(bytesOf(book + "/a.jpg").size()),
                                            "inside.jpg" + QString::number(bytesOf(book + "/a.jpg").size())}));
}

QTEST_GUILESS_MAIN(HostileFolderTest)
#include "hostile_folder_test.moc"
