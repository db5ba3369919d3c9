// The rules of the look-up screen without a window: which record lines a
// pick or a search keeps, and the stepping captions after a click on a name.

#include "app/state_captions.h"
#include "book/book_lines.h"
#include "lookup/look_up_rules.h"

#include <QtTest>

using namespace lookup;

namespace {

// A record as the book writer writes it: fourteen values, each with its comma.
const QString kLine = booklines::buildRecordLine(
    {"12", "ABCの森で見た", "ruri.jpg", "ルリビタキ", "海辺", "小さい", "", "", "", "", "", "", "", ""});

} // namespace

// Each *_data slot fills a table that QtTest runs the slot of the same name against, once per row,
// with QFETCH or QTEST reading that row's columns.
class LookupRulesTest : public QObject {
    Q_OBJECT
private slots:
    void lineMatches_data();
    void lineMatches();
    void matchingKeepsFileOrder();
    void searchLines_data();
    void searchLines();
    void steppingAfterListClick_data();
    void steppingAfterListClick();
};

// The rows show the matching rule: a plain, case-sensitive substring search over the whole record
// line, commas included. It does no width or kana folding and trims no blanks, and an empty value
// is found in every line. For example, "ルリビタキ,海" matches because the name and the place are
// written next to each other with a comma between them. "abc" fails against the "ABC" in the
// comment.
void LookupRulesTest::lineMatches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("matches");
    QTest::newRow("a whole value") << "海辺" << true;
    QTest::newRow("part of a value") << "海" << true;
    QTest::newRow("part of the name") << "ルリ" << true;
    QTest::newRow("part of the comment") << "森" << true;
    QTest::newRow("the file name") << "ruri.jpg" << true;
    QTest::newRow("the record number") << "12" << true;
    QTest::newRow("across a comma") << "ルリビタキ,海" << true;
    QTest::newRow("an empty value") << "" << true;
    QTest::newRow("other case") << "abc" << false;
    QTest::newRow("full-width letter") << "ＡＢＣ" << false;
    QTest::newRow("half-width kana") << "ﾙﾘ" << false;
    QTest::newRow("hiragana for katakana") << "るり" << false;
    QTest::newRow("a trailing blank is kept") << "ルリ " << false;
    QTest::newRow("not there") << "山" << false;
}

void LookupRulesTest::lineMatches()
{
    QFETCH(QString, value);
    QFETCH(bool, matches);
    QCOMPARE(lookup::lineMatches(kLine, value), matches);
}

void LookupRulesTest::matchingKeepsFileOrder()
{
    const QStringList lines{"1,a,,x,林,", "2,b,,y,海辺,", "3,c,,z,林,", "4,海の上,,w,,"};
    QCOMPARE(matchingLines(lines, "海"), (QStringList{lines[1], lines[3]}));
    QCOMPARE(matchingLines(lines, "林"), (QStringList{lines[0], lines[2]}));
    QCOMPARE(matchingLines(lines, "山"), QStringList{});
    QCOMPARE(matchingLines({}, "海"), QStringList{});
}

void LookupRulesTest::searchLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    const QStringList lines{"1,青い,,ルリビタキ,", "2,*印,,ABC,", "3,,,**,"};
    QTest::newRow("ascii asterisk: all") << "*" << lines;
    QTest::newRow("full-width asterisk: all") << "＊" << lines;
    QTest::newRow("two asterisks: plain text") << "**" << QStringList{lines[2]};
    QTest::newRow("asterisk with a blank: plain text") << "* " << QStringList{};
    QTest::newRow("part of a name") << "ルリ" << QStringList{lines[0]};
    QTest::newRow("case counts") << "abc" << QStringList{};
    QTest::newRow("same case") << "ABC" << QStringList{lines[1]};
    QTest::newRow("nothing") << "タカ" << QStringList{};
}

void LookupRulesTest::searchLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    // This list must be the same as the one in searchLines_data, because the expected rows there
    // are built from its lines.
    const QStringList lines{"1,青い,,ルリビタキ,", "2,*印,,ABC,", "3,,,**,"};
    QCOMPARE(lookup::searchLines(lines, text), found);
}

// The back caption is the stop caption only at index 0, and the forward caption is the stop
// caption only at index count - 1. A single name therefore shows the stop caption on both.
void LookupRulesTest::steppingAfterListClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");
    QTest::newRow("the only name") << 0 << 1 << captions::stop() << captions::stop();
    QTest::newRow("the first of three") << 0 << 3 << captions::stop() << captions::forward();
    QTest::newRow("the middle") << 1 << 3 << captions::back() << captions::forward();
    QTest::newRow("the last of three") << 2 << 3 << captions::back() << captions::stop();
}

void LookupRulesTest::steppingAfterListClick()
{
    QFETCH(int, index);
    QFETCH(int, count);
    // The click sets the two captions from the index and the count but leaves the shown record, 7,
    // as it was.
    const RecordStepping stepping = lookup::afterListClick({7, false, false}, index, count);
    QTEST(stepping.backCaption(), "back");
    QTEST(stepping.forwardCaption(), "forward");
    QCOMPARE(stepping.shown, 7);
}

QTEST_GUILESS_MAIN(LookupRulesTest)
#include "lookup_rules_test.moc"
