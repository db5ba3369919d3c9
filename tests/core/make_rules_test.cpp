// The rules behind the Step 1 screen and every write of the book: what a
// value may hold, the lines of the whole book, the fields that CP932 cannot
// hold, and the name the save dialog proposes.

#include "book/book_file.h"
#include "book/book_text.h"
#include "make/save_name.h"

#include <QtTest>

using namespace booktext;

// Each *_data slot feeds the test slot of the same name one row at a time.
class MakeRulesTest : public QObject {
    Q_OBJECT
private slots:
    void storableValue_data();
    void storableValue();
    void bookLinesOfANewBook();
    void bookLinesKeepRecords();
    void unstorable_data();
    void unstorable();
    void recordFieldNames();
    void unstorableMessageShowsCharacterAndField();
    void proposedPath_data();
    void proposedPath();
    void withBookExtension_data();
    void withBookExtension();
};

// A book line separates values with ASCII commas, so each of them becomes a full-width comma. A CR
// LF pair becomes one blank, and a lone CR or LF becomes one blank each. So "a\r\nb" gives "a b",
// not "a  b".
void MakeRulesTest::storableValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "林の中" << "林の中";
    QTest::newRow("commas") << ",a,,b," << "，a，，b，";
    QTest::newRow("full-width comma kept") << "a，b" << "a，b";
    QTest::newRow("CR LF") << "a\r\nb" << "a b";
    QTest::newRow("lone CR and LF") << "a\rb\nc" << "a b c";
    QTest::newRow("empty") << "" << "";
}

void MakeRulesTest::storableValue()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(booktext::storableValue(text), value);
}

// A book always starts with ten class-item lines, one for each index from 0 to 9. Each line is the
// item name followed by each value, every one ending in a comma. An unset item gives "," and an
// item with no name but the value 赤 gives ",赤,".
void MakeRulesTest::bookLinesOfANewBook()
{
    ClassItems items;
    items[0] = {"住んでいるところ", {"海辺", "林の中"}};
    items[1] = {"大きさ", {}};
    items[4] = {"", {"赤"}};
    const QStringList lines = bookLines(items, {});
    QCOMPARE(lines, (QStringList{"住んでいるところ,海辺,林の中,", "大きさ,", ",", ",", ",赤,", ",", ",", ",", ",", ","}));
    // Ten lines give nine CR LF pairs, so the lines are joined with one pair between each two and
    // none after the last.
    QCOMPARE(bookfile::encodeLines(lines).count("\r\n"), 9);
}

// Records come after the ten class-item lines unchanged, full-width blanks included. Two records
// therefore make 12 lines, with the records starting at index 10.
void MakeRulesTest::bookLinesKeepRecords()
{
    const QStringList records{"1,c,a.jpg,n,,,,,,,,,,,", "2,\u3000,b.jpg,\u3000,,,,,,,,,,,"};
    const QStringList lines = bookLines(ClassItems{}, records);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.mid(10), records);
}

// The field names are counted from one: item index 2 is "大項目 3", and any of its values is "小項目 3".
// The second record is "記録 2". The first row holds only characters that CP932 stores, while 〜
// U+301C, − U+2212, a character outside the BMP and U+FFFD fail.
void MakeRulesTest::unstorable_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("character");
    QTest::newRow("all storable") << "～∥－①髙" << "ｱ\\~" << "1,㈱,a.jpg,Ⅰ,,,,,,,,,,," << "" << "";
    QTest::newRow("wave dash in a major name") << "〜" << "" << "" << "大項目 3" << "〜";
    QTest::newRow("minus in a value") << "色" << "−1" << "" << "小項目 3" << "−";
    QTest::newRow("character outside the BMP") << "" << "𠀋" << "" << "小項目 3" << "𠀋";
    QTest::newRow("unreadable byte in a record") << "" << "" << "1,\uFFFD,a.jpg,n," << "記録 2" << "\uFFFD";
}

void MakeRulesTest::unstorable()
{
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, character);
    ClassItems items;
    // The unstorable value is placed second, after 白. The field is still named after the item, not
    // after the value's position within it.
    items[2] = {major, minor.isEmpty() ? QStringList{} : QStringList{"白", minor}};
    // The first record can be stored, so a failing second record is reported as "記録 2".
    const QStringList records{"1,c,a.jpg,n,,,,,,,,,,,", record};
    // firstUnstorable returns the first failing field in bookFields order, or an empty optional
    // when none fails.
    const auto found = firstUnstorable(bookFields(items, records));
    QCOMPARE(found.has_value(), !field.isEmpty());
    if (found) {
        QCOMPARE(found->field, field);
        QCOMPARE(found->character, character);
    }
}

// A record has fourteen values: the number, comment, file name, name and ten class values.
// recordFields leaves the number out, giving 13 fields. The class value at position 4 + i is named
// "分類項目 i+1", so position 10 is "分類項目 7".
void MakeRulesTest::recordFieldNames()
{
    QStringList values{"3", "コメント", "a.jpg", "名前"};
    for (int i = 0; i < 10; ++i)
        values << QString();
    values[4 + 6] = "〜";
    const QList<Field> fields = recordFields(values);
    QCOMPARE(fields.size(), 13);
    QCOMPARE(fields.at(0).name, QStringLiteral("コメント"));
    QCOMPARE(fields.at(1).name, QStringLiteral("ファイル名"));
    QCOMPARE(fields.at(2).name, QStringLiteral("名前"));
    QCOMPARE(fields.at(3).name, QStringLiteral("分類項目 1"));
    QCOMPARE(firstUnstorable(fields)->field, QStringLiteral("分類項目 7"));
}

void MakeRulesTest::unstorableMessageShowsCharacterAndField()
{
    // The message quotes the field and the character in 「」 and adds the code point as U+ hex. 😀 is
    // one code point even though it takes two UTF-16 units, so it is reported whole as U+1F600.
    const QString message = unstorableMessage({"名前", "😀"});
    QVERIFY(message.contains("「名前」"));
    QVERIFY(message.contains("「😀」（U+1F600）"));
    QVERIFY(unstorableMessage({"大項目 1", "〜"}).contains("（U+301C）"));
}

// The proposed path appends 図鑑 unless the name already ends with it, and it joins the result to
// the folder with "/". An empty folder gives the bare name.
void MakeRulesTest::proposedPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("図鑑 added") << "/home/u/books" << "野鳥" << "/home/u/books/野鳥図鑑";
    QTest::newRow("ends with 図鑑") << "/home/u/books" << "野鳥図鑑" << "/home/u/books/野鳥図鑑";
    QTest::newRow("no folder yet") << "" << "野鳥" << "野鳥図鑑";
}

void MakeRulesTest::proposedPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(savename::proposedPath(folder, name), path);
}

// .tvx is appended unless the path already ends with it, in any letter case. "Vol.2 図鑑" has a dot
// but no .tvx ending, so it still gets the extension.
void MakeRulesTest::withBookExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::newRow("no extension") << "/b/野鳥図鑑" << "/b/野鳥図鑑.tvx";
    QTest::newRow("has it") << "/b/野鳥図鑑.tvx" << "/b/野鳥図鑑.tvx";
    QTest::newRow("upper case") << "/b/野鳥図鑑.TVX" << "/b/野鳥図鑑.TVX";
    QTest::newRow("dot in the name") << "/b/Vol.2 図鑑" << "/b/Vol.2 図鑑.tvx";
}

void MakeRulesTest::withBookExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QCOMPARE(savename::withBookExtension(chosen), path);
}

QTEST_GUILESS_MAIN(MakeRulesTest)
#include "make_rules_test.moc"
