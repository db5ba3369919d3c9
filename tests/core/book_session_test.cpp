// The open book's one home: reading, the records it takes in from another
// window (and what counts as such), where a record that only one window holds
// moves, what each write puts into the file, the lock, and how a picture
// named in another case is found.

#include "support/file_bytes.h"
#include "book/book_file.h"
#include "book/book_lines.h"
#include "book/book_session.h"
#include "book/book_stamp.h"
#include "book/cp932.h"
#include "platform/folder_pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using testsupport::bytesOf;
using testsupport::write;

namespace {

using Kind = bookstamp::Change::Kind;

const QStringList kItems = {"住んでいるところ,海辺,林の中,", "大きさ,大,小,", ",", ",", ",", ",", ",", ",", ",", ","};
const QString kSuzume = QStringLiteral("1,よく見る,a.jpg,スズメ,林の中,小,,,,,,,,,");
const QString kKamome = QStringLiteral("2,海の鳥,b.jpg,カモメ,海辺,大,,,,,,,,,");
const QString kMisago = QStringLiteral("3,\u3000,misago.jpg,ミサゴ,海辺,大,,,,,,,,,");
const QString kTobi = QStringLiteral("4,輪を描く,tobi.jpg,トビ,,大,,,,,,,,,");

QByteArray book(const QStringList &records, const QStringList &items = kItems)
{
    return bookfile::encodeLines(items + records);
}

void touch(const QString &path)
{
    write(path, {});
}

} // namespace

Q_DECLARE_METATYPE(bookstamp::Change::Kind)

class BookSessionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void compare_data();
    void compare();
    void takesInWhatAnotherWindowAppended_data();
    void takesInWhatAnotherWindowAppended();
    void heldRecordMovesBehindTheAppended();
    void noRoomForTheAppendedRecords();
    void renumbered_data();
    void renumbered();
    void eachWriteAsTheFileHoldsIt();
    void valuesAfterAnEmptyValueAreKept_data();
    void valuesAfterAnEmptyValueAreKept();
    void lockThatIsNoLock();
    void waitingForTheLockKeepsEventsGoing();
    void pictureInAnotherCase();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

void BookSessionTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath("鳥類図鑑.tvx");
    write(path, book({kSuzume, kKamome}));
}

void BookSessionTest::compare_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("appended");

    const QByteArray known = book({kSuzume, kKamome});
    QTest::newRow("unchanged") << known << Kind::None << QStringList();
    QTest::newRow("one record appended") << book({kSuzume, kKamome, kMisago}) << Kind::RecordsAppended
                                         << QStringList{kMisago};
    QTest::newRow("two records appended") << book({kSuzume, kKamome, kMisago, kTobi}) << Kind::RecordsAppended
                                          << QStringList{kMisago, kTobi};
    QTest::newRow("a line end after the new record") << known + "\r\n" + cp932::encode(kMisago) + "\r\n"
                                                     << Kind::Other << QStringList();
    QTest::newRow("an empty line appended") << known + "\r\n" << Kind::Other << QStringList();
    QTest::newRow("half a record line") << known + "\r\n" + cp932::encode(kMisago.left(20)) << Kind::Other
                                        << QStringList();
    QTest::newRow("appended without a line end first") << known + cp932::encode(kMisago) << Kind::Other
                                                        << QStringList();
    QTest::newRow("bytes that are not CP932") << known + "\r\n3,\x81\x7f,c.jpg,x,,,,,,,,,,," << Kind::Other
                                              << QStringList();
    QTest::newRow("a record corrected") << book({kSuzume, QString(kKamome).replace("カモメ", "ウミネコ")})
                                        << Kind::Other << QStringList();
    QTest::newRow("same size, one byte other") << QByteArray(known).replace("a.jpg", "A.jpg") << Kind::Other
                                               << QStringList();
    QTest::newRow("a record removed") << book({kSuzume}) << Kind::Other << QStringList();
    QTest::newRow("items changed, a record appended")
        << book({kSuzume, kKamome, kMisago}, QStringList(kItems).replaceInStrings("林の中", "森")) << Kind::Other
        << QStringList();
    QTest::newRow("emptied") << QByteArray() << Kind::Other << QStringList();
}

void BookSessionTest::compare()
{
    QFETCH(QByteArray, now);
    QFETCH(Kind, kind);
    QFETCH(QStringList, appended);
    const bookstamp::Stamp known = bookstamp::of("/b/鳥類図鑑.tvx", book({kSuzume, kKamome}), 2);
    const bookstamp::Change change = bookstamp::compare(known, now);
    QCOMPARE(change.kind, kind);
    QCOMPARE(change.appended, appended);
}

// The same changes met by an open book: records appended are taken in after
// those read, anything else leaves the session as it was.
void BookSessionTest::takesInWhatAnotherWindowAppended_data()
{
    compare_data();
}

void BookSessionTest::takesInWhatAnotherWindowAppended()
{
    QFETCH(QByteArray, now);
    QFETCH(Kind, kind);
    QFETCH(QStringList, appended);
    BookSession session;
    QCOMPARE(session.open(path).status, bookfile::ReadResult::Status::Ok);
    write(path, now);
    const BookSession::Changed changed = session.takeInChanges();
    QCOMPARE(changed, kind == Kind::None              ? BookSession::Changed::No
                      : kind == Kind::RecordsAppended ? BookSession::Changed::RecordsAppended
                                                      : BookSession::Changed::Other);
    QCOMPARE(session.records(), QStringList({kSuzume, kKamome}) + appended);
    QCOMPARE(session.nextRecordNumber(), 3 + appended.size());
}

// A record this window could not write moves behind those another window
// wrote meanwhile, renumbered, and the next write is the whole book.
void BookSessionTest::heldRecordMovesBehindTheAppended()
{
    BookSession session;
    session.open(path);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const BookSession::Written refused = session.addRecord(bookstamp::renumbered(kTobi, 3));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    if (refused.ok())
        QSKIP("Permission bits do not hold for this user (run the test through run_test.sh).");
    QCOMPARE(refused.status, BookSession::Written::Status::WriteFailed);
    QVERIFY(!refused.wholeBook);
    QVERIFY(session.fileIsBehind());

    write(path, book({kSuzume, kKamome, kMisago}));
    QCOMPARE(session.takeInChanges(), BookSession::Changed::RecordsAppended);
    QCOMPARE(session.records(), (QStringList{kSuzume, kKamome, kMisago, bookstamp::renumbered(kTobi, 4)}));
    QVERIFY(session.writeWhole().ok());
    QCOMPARE(bytesOf(path), book({kSuzume, kKamome, kMisago, bookstamp::renumbered(kTobi, 4)}));
    QCOMPARE(session.takeInChanges(), BookSession::Changed::No);
}

// Records another window appended that would make the book larger than it
// can be are no records to take in.
void BookSessionTest::noRoomForTheAppendedRecords()
{
    const QByteArray bytes = book({kSuzume});
    const bookstamp::Stamp almostFull = bookstamp::of("/b.tvx", bytes, bookfile::kMaxRecords - 1);
    QCOMPARE(bookstamp::compare(almostFull, bytes + "\r\n" + cp932::encode(kKamome)).kind, Kind::RecordsAppended);
    QCOMPARE(bookstamp::compare(almostFull, book({kSuzume, kKamome, kMisago})).kind, Kind::Other);
}

void BookSessionTest::renumbered_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("result");
    QTest::newRow("record") << kMisago << 7 << QStringLiteral("7,\u3000,misago.jpg,ミサゴ,海辺,大,,,,,,,,,");
    QTest::newRow("two digits to one") << QStringLiteral("12,a,b.jpg,c,,,,,,,,,,,") << 9
                                       << QStringLiteral("9,a,b.jpg,c,,,,,,,,,,,");
    QTest::newRow("no comma") << QStringLiteral("x") << 3 << QStringLiteral("3,");
}

void BookSessionTest::renumbered()
{
    QFETCH(QString, line);
    QFETCH(int, number);
    QFETCH(QString, result);
    QCOMPARE(bookstamp::renumbered(line, number), result);
}

// A new record is appended as CR LF and its line; a correction writes the
// whole book; Step 1's items replace the item lines. After each, the session
// knows the file as written: the next write finds it unchanged.
void BookSessionTest::eachWriteAsTheFileHoldsIt()
{
    BookSession session;
    session.open(path);
    const QByteArray read = bytesOf(path);
    const QString misago = bookstamp::renumbered(kMisago, 3);
    QVERIFY(session.addRecord(misago).ok());
    QCOMPARE(bytesOf(path), read + "\r\n" + cp932::encode(misago));
    QCOMPARE(session.takeInChanges(), BookSession::Changed::No);

    const QString corrected = QString(kKamome).replace("カモメ", "ウミネコ");
    QVERIFY(session.correctRecord(2, corrected).ok());
    QCOMPARE(bytesOf(path), book({kSuzume, corrected, misago}));
    QCOMPARE(session.takeInChanges(), BookSession::Changed::No);

    booktext::ClassItems items;
    items[0] = {"すみか", {"海辺", "林の中", "草原"}};
    session.setItems(items);
    QVERIFY(session.writeWhole(true).ok());
    QStringList lines{"すみか,海辺,林の中,草原,"};
    for (int i = 1; i < 10; ++i)
        lines << ",";
    QCOMPARE(bytesOf(path), bookfile::encodeLines(lines + QStringList{kSuzume, corrected, misago}));
    QCOMPARE(bytesOf(bookfile::backupPath(path)), book({kSuzume, corrected, misago}));
    QCOMPARE(session.takeInChanges(), BookSession::Changed::No);
}

// An empty value ends the list an item shows, but records may name the
// values behind it: saving Step 1's items keeps them where they were.
void BookSessionTest::valuesAfterAnEmptyValueAreKept_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("written");
    QTest::newRow("unchanged") << "色,赤,,青," << QStringList{"赤", ""} << "色,赤,,青,";
    QTest::newRow("a value added before the empty one") << "色,赤,,青," << QStringList{"赤", "", "黒"}
                                                        << "色,赤,,黒,,青,";
    QTest::newRow("the empty value removed") << "色,赤,,青,緑," << QStringList{"赤"} << "色,赤,,青,緑,";
    QTest::newRow("every value removed") << "色,,青," << QStringList() << "色,,青,";
    QTest::newRow("no empty value") << "色,赤,青," << QStringList{"赤"} << "色,赤,";
}

void BookSessionTest::valuesAfterAnEmptyValueAreKept()
{
    QFETCH(QString, line);
    QFETCH(QStringList, edited);
    QFETCH(QString, written);
    QStringList items = kItems;
    items[2] = line;
    write(path, book({kSuzume}, items));
    BookSession session;
    session.open(path);
    booktext::ClassItems changed;
    for (int i = 0; i < 10; ++i) {
        const booklines::ClassLineParts parts = booklines::splitClassLine(items[i]);
        changed[i] = {parts.majorName, booklines::splitMinorValues(parts.minorPart)};
    }
    changed[2].minorValues = edited;
    session.setItems(changed);
    QCOMPARE(session.classLines().at(2), written);
    QVERIFY(session.writeWhole().ok());
    items[2] = written;
    QCOMPARE(bytesOf(path), book({kSuzume}, items));
}

// A folder by the lock's name, or another computer's lock, is told at once
// rather than waited for at every write.
void BookSessionTest::lockThatIsNoLock()
{
    BookSession session;
    session.open(path);
    QVERIFY(QDir(dir->path()).mkdir("鳥類図鑑.tvx.lock"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(session.lock().status, BookSession::Lock::Status::NotALock);
    QVERIFY(QDir(dir->path()).rmdir("鳥類図鑑.tvx.lock"));
    // A link by that name, even to a regular file, is left alone.
    touch(dir->filePath("elsewhere"));
    QVERIFY(QFile::link(dir->filePath("elsewhere"), path + ".lock"));
    QCOMPARE(session.lock().status, BookSession::Lock::Status::NotALock);
    QCOMPARE(bytesOf(dir->filePath("elsewhere")), QByteArray());
    QVERIFY(QFile::remove(path + ".lock"));

    // A lock as QLockFile writes it: process, application, host.
    const QString other = QSysInfo::machineHostName() + "-elsewhere";
    write(path + ".lock", "4242\ntavinex3\n" + other.toUtf8() + "\n");
    const BookSession::Lock held = session.lock();
    QCOMPARE(held.status, BookSession::Lock::Status::OtherComputer);
    QCOMPARE(held.holder, other);
    QVERIFY(!held.mayWrite());
    QVERIFY(clock.elapsed() < 5000);
}

// While another window holds the lock, events keep coming; once it lets go
// the lock is taken.
void BookSessionTest::waitingForTheLockKeepsEventsGoing()
{
    BookSession session;
    session.open(path);
    QLockFile another(path + ".lock");
    QVERIFY(another.tryLock());
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    beat.start(10);
    QTimer::singleShot(400, [&] { another.unlock(); });
    const BookSession::Lock lock = session.lock();
    QCOMPARE(lock.status, BookSession::Lock::Status::Locked);
    QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
}

// A book made on Windows names R1.JPG where the file is r1.jpg: the one file
// of that name in another case is the picture; with none or two, the
// record's own name stays, so that the failure names it.
void BookSessionTest::pictureInAnotherCase()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char *name : {"r1.jpg", "Exact.jpg", "exact.JPG", "twice.jpg", "TWICE.jpg"})
        touch(folder.filePath(name));
    const QStringList names{"R1.JPG", "r1.jpg", "exact.JPG", "Twice.JPG", "missing.jpg", QString()};
    const QStringList expected{folder.filePath("r1.jpg"),      folder.filePath("r1.jpg"),
                               folder.filePath("exact.JPG"),   folder.filePath("Twice.JPG"),
                               folder.filePath("missing.jpg"), QString()};
    touch(folder.filePath("図鑑.tvx"));
    BookSession session;
    session.open(folder.filePath("図鑑.tvx"));
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(session.picturePath(names[k]), expected[k]);
    // The whole list at once, as the gallery asks, finds the same.
    QCOMPARE(FolderPictures(dir.path()).paths(names), expected);
}

QTEST_GUILESS_MAIN(BookSessionTest)
#include "book_session_test.moc"
