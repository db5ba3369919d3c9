// The rules that keep a book whole when more than one window writes it: what
// counts as records appended by another window, where a record that only one
// window holds moves, and how a picture named in another case is found.

#include "book/book_file.h"
#include "book/book_stamp.h"
#include "book/cp932.h"
#include "platform/folder_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

Q_DECLARE_METATYPE(bookstamp::Change::Kind)

class SharedBookRulesTest : public QObject {
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void noRoomForTheAppendedRecords();
    void renumbered_data();
    void renumbered();
    void pictureInAnotherCase();
};

void SharedBookRulesTest::compare_data()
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

void SharedBookRulesTest::compare()
{
    QFETCH(QByteArray, now);
    QFETCH(Kind, kind);
    QFETCH(QStringList, appended);
    const bookstamp::Stamp known = bookstamp::of("/b/鳥類図鑑.tvx", book({kSuzume, kKamome}), 2);
    const bookstamp::Change change = bookstamp::compare(known, now);
    QCOMPARE(change.kind, kind);
    QCOMPARE(change.appended, appended);
}

// Records another window appended that would make the book larger than it
// can be are no records to take in.
void SharedBookRulesTest::noRoomForTheAppendedRecords()
{
    const QByteArray bytes = book({kSuzume});
    const bookstamp::Stamp almostFull = bookstamp::of("/b.tvx", bytes, bookfile::kMaxRecords - 1);
    QCOMPARE(bookstamp::compare(almostFull, bytes + "\r\n" + cp932::encode(kKamome)).kind, Kind::RecordsAppended);
    QCOMPARE(bookstamp::compare(almostFull, book({kSuzume, kKamome, kMisago})).kind, Kind::Other);
}

void SharedBookRulesTest::renumbered_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("result");
    QTest::newRow("record") << kMisago << 7 << QStringLiteral("7,\u3000,misago.jpg,ミサゴ,海辺,大,,,,,,,,,");
    QTest::newRow("two digits to one") << QStringLiteral("12,a,b.jpg,c,,,,,,,,,,,") << 9
                                       << QStringLiteral("9,a,b.jpg,c,,,,,,,,,,,");
    QTest::newRow("no comma") << QStringLiteral("x") << 3 << QStringLiteral("3,");
}

void SharedBookRulesTest::renumbered()
{
    QFETCH(QString, line);
    QFETCH(int, number);
    QFETCH(QString, result);
    QCOMPARE(bookstamp::renumbered(line, number), result);
}

// A book made on Windows names R1.JPG where the file is r1.jpg: the one file
// of that name in another case is the picture; with none or two, the
// record's own name stays, so that the failure names it.
void SharedBookRulesTest::pictureInAnotherCase()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char *name : {"r1.jpg", "Exact.jpg", "exact.JPG", "twice.jpg", "TWICE.jpg"})
        touch(folder.filePath(name));
    const QStringList names{"R1.JPG", "r1.jpg", "exact.JPG", "Twice.JPG", "missing.jpg", QString()};
    const QStringList expected{folder.filePath("r1.jpg"),      folder.filePath("r1.jpg"),
                               folder.filePath("exact.JPG"),   folder.filePath("Twice.JPG"),
                               folder.filePath("missing.jpg"), QString()};
    FolderPictures pictures(dir.path());
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(pictures.path(names[k]), expected[k]);
    // The whole list at once, as the gallery asks, finds the same.
    QCOMPARE(FolderPictures(dir.path()).paths(names), expected);
}

QTEST_GUILESS_MAIN(SharedBookRulesTest)
#include "shared_book_rules_test.moc"
