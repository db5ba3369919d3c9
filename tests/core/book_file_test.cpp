// The book file: splitting and building its lines, CP932 both ways, the
// exact bytes written, and what reading does with odd files.

#include "book/book_file.h"
#include "book/book_lines.h"
#include "book/cp932.h"
#include "platform/disk_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace booklines;

namespace {

// A file that cannot be opened yields an empty array, so a missing file compares as empty rather
// than failing inside the helper.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns only from this helper when it fails. The test that called it still goes on,
    // but the failure is already recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class BookFileTest : public QObject {
    Q_OBJECT
private slots:
    void classLine_data();
    void classLine();
    void buildClassLine_data();
    void buildClassLine();
    void recordLine_data();
    void recordLine();
    void splitLines_data();
    void splitLines();
    void cp932RoundTrip_data();
    void cp932RoundTrip();
    void cp932Refuses_data();
    void cp932Refuses();
    void writesExactBytes();
    void readsBackWhatItWrote();
    void lineLimit();
    void invalidBytesNeverCrash();
    void failedSaveKeepsOldFile();
    void appendAddsOneLine();
    void appendNeverCreatesABook();
    void backupAndName();
};

// The rows fix how far a class line is read. Values end only at a comma, so "季節,春,夏" gives just 春.
// An empty entry is kept as the last value and stops the list, so "季節,春,,夏," gives 春 and "". The
// first comma ends the name, so 模様 in "色,模様,赤," is a value.
void BookFileTest::classLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasComma");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("name and values") << "住んでいるところ,海辺,原っぱ," << true << "住んでいるところ" << QStringList{"海辺", "原っぱ"};
    QTest::newRow("name without values") << "大きさ," << true << "大きさ" << QStringList{};
    QTest::newRow("empty item") << "," << true << "" << QStringList{};
    QTest::newRow("no comma at all") << "手で書いた" << false << "手で書いた" << QStringList{};
    QTest::newRow("comma in the name") << "色,模様,赤," << true << "色" << QStringList{"模様", "赤"};
    QTest::newRow("empty entry stops the list") << "季節,春,,夏," << true << "季節" << QStringList{"春", ""};
    QTest::newRow("value without its comma is not read") << "季節,春,夏" << true << "季節" << QStringList{"春"};
}

void BookFileTest::classLine()
{
    QFETCH(QString, line);
    const ClassLineParts parts = splitClassLine(line);
    QTEST(parts.hasComma, "hasComma");
    QTEST(parts.majorName, "major");
    QTEST(splitMinorValues(parts.minorPart), "values");
}

// Building ends each value with a comma and writes an empty value in place, so "色,赤,,青," is built
// whole. Reading that line back would stop at the empty value, as the classLine rows show.
void BookFileTest::buildClassLine_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("line");
    QTest::newRow("values") << "色" << QStringList{"赤", "青"} << "色,赤,青,";
    QTest::newRow("no values") << "色" << QStringList{} << "色,";
    QTest::newRow("empty item") << "" << QStringList{} << ",";
    QTest::newRow("empty entry") << "色" << QStringList{"赤", "", "青"} << "色,赤,,青,";
}

void BookFileTest::buildClassLine()
{
    QFETCH(QString, major);
    QFETCH(QStringList, values);
    QTEST(booklines::buildClassLine(major, values), "line");
}

// Record fields are counted only up to their closing comma, and at most fourteen are read. For
// "7,c,f" the count is 2, because f has no comma after it. For "7,c,f,名" the count is 3 and the
// name stays empty. An extra comma in a comment moves every later field, so c.jpg is read as the
// name.
void BookFileTest::recordLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lastValue");
    QTest::newRow("full record") << "3,よく見る,a.jpg,スズメ,林,小,,,,,,,,冬," << 14 << "スズメ" << "冬";
    QTest::newRow("text after the fourteenth comma") << "1,c,f,n,,,,,,,,,,v,extra," << 14 << "n" << "v";
    QTest::newRow("too few commas") << "7,c,f" << 2 << "" << "";
    QTest::newRow("name without its comma") << "7,c,f,名" << 3 << "" << "";
    QTest::newRow("empty line") << "" << 0 << "" << "";
    QTest::newRow("comma in a comment shifts values") << "1,a,b,c.jpg,名,,,,,,,,,," << 14 << "c.jpg" << "";
}

void BookFileTest::recordLine()
{
    QFETCH(QString, line);
    const RecordFields fields = splitRecordLine(line);
    QTEST(fields.count, "count");
    // The split fields and recordName must agree on the same line, including lines too short to
    // hold a name.
    QTEST(fields[kName], "name");
    QTEST(recordName(line), "name");
    // In the full record the fourteenth field, at index 13, holds 冬. Since kFirstValue + 9 reads
    // it, kFirstValue is 4, and this column is the last value of a record.
    QTEST(fields[kFirstValue + 9], "lastValue");
}

// CR LF, a lone CR and a lone LF each end a line. A line end after the last line adds nothing, but
// an empty line before it is kept: "a\r\n\r\n" gives "a" and "". Empty text gives no lines at all.
void BookFileTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no end after the last") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("end after the last adds nothing") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("empty line is a line") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("only CR") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("only LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("empty file") << "" << QStringList{};
    QTest::newRow("empty line at the end") << "a\r\n\r\n" << QStringList{"a", ""};
}

void BookFileTest::splitLines()
{
    QFETCH(QString, text);
    QTEST(bookfile::splitLines(text), "lines");
}

void BookFileTest::cp932RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("図鑑") << QStringLiteral("図鑑") << QByteArray::fromHex("907D8AD3");
    QTest::newRow("～ U+FF5E") << QStringLiteral("\uFF5E") << QByteArray::fromHex("8160");
    QTest::newRow("∥ U+2225") << QStringLiteral("\u2225") << QByteArray::fromHex("8161");
    QTest::newRow("－ U+FF0D") << QStringLiteral("\uFF0D") << QByteArray::fromHex("817C");
    QTest::newRow("￢ U+FFE2") << QStringLiteral("\uFFE2") << QByteArray::fromHex("81CA");
    QTest::newRow("① U+2460") << QStringLiteral("\u2460") << QByteArray::fromHex("8740");
    QTest::newRow("㈱ U+3231") << QStringLiteral("\u3231") << QByteArray::fromHex("878A");
    QTest::newRow("髙 U+9AD9") << QStringLiteral("\u9AD9") << QByteArray::fromHex("FBFC");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << QByteArray::fromHex("8140");
    QTest::newRow("ascii and katakana") << QStringLiteral("\\~\uFF71") << QByteArray::fromHex("5C7EB1");
}

// Each row is checked three ways: the text is reported encodable, it encodes to exactly the listed
// bytes, and those bytes decode back to the same text with no invalid byte flagged.
void BookFileTest::cp932RoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cp932::firstUnencodable(text), QString());
    QCOMPARE(cp932::encode(text), bytes);
    const cp932::Decoded decoded = cp932::decode(bytes);
    QVERIFY(!decoded.hadInvalidBytes);
    QCOMPARE(decoded.text, text);
}

void BookFileTest::cp932Refuses_data()
{
    QTest::addColumn<QString>("character");
    // Code points above 0xFFFF become two UTF-16 units in the QString. The comparison in
    // cp32Refuses therefore expects firstUnencodable to return the whole pair, not half of it.
    for (const char32_t c : {0x301CU, 0x2016U, 0x2212U, 0x2014U, 0xA5U, 0x203EU, 0xA2U, 0x2000BU, 0x1F600U})
        QTest::newRow(qPrintable(QString::number(c, 16))) << QString::fromUcs4(&c, 1);
}

void BookFileTest::cp932Refuses()
{
    QFETCH(QString, character);
    QCOMPARE(cp932::firstUnencodable(QStringLiteral("鳥") + character + QStringLiteral("図鑑")), character);
}

void BookFileTest::writesExactBytes()
{
    // A new book with two items: ten lines, no record, no line end at the end.
    QStringList lines{booklines::buildClassLine("色", {"赤", "青"}), booklines::buildClassLine("大きさ", {})};
    // The two built items are padded with empty "," lines up to kItemCount, because a book always
    // carries that many item lines.
    while (lines.size() < bookfile::kItemCount)
        lines << booklines::buildClassLine({}, {});
    const QByteArray expected = QByteArray::fromHex("9046") + ",\x90\xd4,\x90\xc2,\r\n"
        + QByteArray::fromHex("91e582ab82b3") + ",\r\n"
        + ",\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,";
    // encodeLines joins the lines with CR LF and puts no line end after the last one.
    // saveAtomically must then put those same bytes on disk, reporting success as an empty string.
    QCOMPARE(bookfile::encodeLines(lines), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("鳥類図鑑.tvx");
    QCOMPARE(diskfile::saveAtomically(path, bookfile::encodeLines(lines)), QString());
    QCOMPARE(readBytes(path), expected);
}

void BookFileTest::readsBackWhatItWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.tvx");
    writeBytes(path, cp932::encode("色,赤,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n"
                                   "1,\u3000,a.jpg,\u3000,赤,,,,,,,,,,\r\n\r\n2,c,b.jpg,n,,,,,,,,,,,\r\n"));
    const bookfile::ReadResult book = bookfile::read(path);
    QCOMPARE(book.status, bookfile::ReadResult::Status::Ok);
    // The count is ten item lines plus three record lines: record 1, the empty line and record 2.
    QCOMPARE(book.lines.size(), 13);   // the empty line is a record, the last CR LF is not
    QCOMPARE(bookfile::parse(readBytes(path) + "\r\n\r\n").lines, book.lines);   // nor are empty lines at the end
    QCOMPARE(book.lines.at(11), QString());
    QCOMPARE(book.firstInvalidLine, -1);
    // The file written above ends in CR LF while encodeLines adds none after the last line, so the
    // two agree once that final CR LF is dropped.
    QCOMPARE(bookfile::encodeLines(book.lines), readBytes(path).chopped(2));
}

void BookFileTest::lineLimit()
{
    QTemporaryDir dir;
    QStringList lines(bookfile::kItemCount, ",");
    // Ten item lines plus kMaxRecords records make the 1001 lines checked next, so kMaxRecords is
    // 991 here. That is the largest file read as a book.
    for (int record = 1; record <= bookfile::kMaxRecords; ++record)
        lines << QString::number(record) + ",c,f.jpg,n,,,,,,,,,,,";
    QCOMPARE(lines.size(), 1001);
    QCOMPARE(lines.at(1000).section(u',', 0, 0), QStringLiteral("991"));   // record 991 is line 1000

    const QString full = dir.filePath("full.tvx");
    QCOMPARE(diskfile::saveAtomically(full, bookfile::encodeLines(lines)), QString());
    QCOMPARE(bookfile::read(full).lines.size(), 1001);

    const QString over = dir.filePath("over.tvx");
    // The << appends record 992 to lines itself, giving 1002 lines. read must refuse the file,
    // report the count, and return no lines rather than a shortened book.
    QCOMPARE(diskfile::saveAtomically(over, bookfile::encodeLines(lines << "992,c,f,n,,,,,,,,,,,")), QString());
    const bookfile::ReadResult refused = bookfile::read(over);
    QCOMPARE(refused.status, bookfile::ReadResult::Status::TooManyLines);
    QCOMPARE(refused.lineCount, 1002);
    QVERIFY(refused.lines.isEmpty());
}

void BookFileTest::invalidBytesNeverCrash()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.tvx");
    // An illegal byte, an unassigned pair, a NUL and a lone lead byte at the
    // end. (A file with a NUL is not read as a book; its bytes are still
    // parsed without harm.)
    const bookfile::ReadResult book = bookfile::parse(QByteArray(",\r\n,\xA0\r\n,\xEF\x40\r\nx\0y\r\n,\x81", 19));
    QCOMPARE(book.status, bookfile::ReadResult::Status::Ok);
    QCOMPARE(book.lines.size(), 5);
    QCOMPARE(book.firstInvalidLine, 1);
    // The NUL survives decoding as a character of its own, so "x\0y" keeps three characters.
    QCOMPARE(book.lines.at(3).size(), 3);
    QCOMPARE(book.lines.at(1), QStringLiteral(",\uFFFD"));   // an illegal byte, never written back
    // The replacement character that decoding leaves in place is itself unencodable, so a line
    // read with an illegal byte cannot be saved back unnoticed.
    QVERIFY(!cp932::firstUnencodable(book.lines.at(1)).isEmpty());

    // A lone lead byte at the very end is reported too, not dropped silently.
    writeBytes(path, QByteArray(",\r\n,\x81"));
    QCOMPARE(bookfile::read(path).firstInvalidLine, 1);
}

void BookFileTest::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.tvx");
    writeBytes(path, "old,\r\n,");
    // The folder is made read-only so that the temporary file of the atomic save cannot be
    // created. Permissions are restored before any check, because a failing QVERIFY returns at
    // once and QTemporaryDir could then not remove the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString reason = diskfile::saveAtomically(path, "new");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old,\r\n,"));
}

void BookFileTest::appendAddsOneLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.tvx");
    writeBytes(path, "a,\r\nb,");
    // appendLine writes CR LF and then the line encoded in CP932, with no end after it. This
    // matches the existing file, which also has none.
    QCOMPARE(bookfile::appendLine(path, "5,\u3000,x.jpg,名,,,,,,,,,,,"), QString());
    QCOMPARE(readBytes(path), QByteArray("a,\r\nb,\r\n5,\x81\x40,x.jpg,\x96\xbc,,,,,,,,,,,"));
}

void BookFileTest::appendNeverCreatesABook()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.tvx");
    // Appending to a missing path must report a reason and create nothing, so a book is never
    // begun with a lone record line.
    QVERIFY(!bookfile::appendLine(path, "1,c,f,n,,,,,,,,,,,").isEmpty());
    QVERIFY(!QFile::exists(path));
}

void BookFileTest::backupAndName()
{
    QCOMPARE(bookfile::backupPath("/home/u/鳥類図鑑.tvx"), QStringLiteral("/home/u/鳥類図鑑BK.tvx"));
    QCOMPARE(bookfile::bookNameFromPath("/home/u/鳥類図鑑.tvx"), QStringLiteral("鳥類図鑑"));
    QCOMPARE(bookfile::bookNameFromPath("/home/u/野鳥図鑑ab"), QStringLiteral("野鳥"));

    QTemporaryDir dir;
    const QString path = dir.filePath("野鳥図鑑.tvx");
    writeBytes(path, "old bytes");
    writeBytes(bookfile::backupPath(path), "older backup");
    // An existing backup is replaced by the book's current bytes, not kept.
    QCOMPARE(bookfile::writeBackup(path), QString());
    QCOMPARE(readBytes(dir.filePath("野鳥図鑑BK.tvx")), QByteArray("old bytes"));
}

// The test runs without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(BookFileTest)
#include "book_file_test.moc"
