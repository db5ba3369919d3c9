// The sieve as an identification key, without a window: the counts a pick
// would keep, the best next item, the list after a pick is taken back, the
// dead-end hint, the pick that looks only at its item, and the folding of
// the loose text search.

#include "book/book_lines.h"
#include "lookup/comparison.h"
#include "lookup/identification_key.h"

#include <QtTest>

using idkey::Pick;

namespace {

QString bird(int number, const QString &name, const QStringList &values, const QString &comment = QStringLiteral("\u3000"))
{
    QStringList fields{QString::number(number), comment, QStringLiteral("b%1.jpg").arg(number), name};
    for (int i = 0; i < 10; ++i)
        fields << values.value(i);
    return booklines::buildRecordLine(fields);
}

// Five birds; item 0 住んでいるところ, 1 大きさ, 2 色, 3 季節 (all alike).
const QStringList kBook{
    bird(1, "スズメ", {"林の中", "小", "茶", "いつも"}),
    bird(2, "カモメ", {"海辺", "大", "白", "いつも"}),
    bird(3, "ウミネコ", {"海辺", "大", "白", "いつも"}),
    bird(4, "メジロ", {"林の中", "小", "緑", "いつも"}),
    bird(5, "モズ", {"原っぱ", "", "茶", "いつも"}, "おなかが白っぽい"),
};

} // namespace

class IdentificationKeyTest : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void bestNextItem_data();
    void bestNextItem();
    void takingBackAPick();
    void deadEndRelief_data();
    void deadEndRelief();
    void folding_data();
    void folding();
    void looseSearch();
    void looseSearchAfterARecordChanged();
    void missingOne_data();
    void missingOne();
    void comparedItems_data();
    void comparedItems();
    void listedCount_data();
    void listedCount();
};

void IdentificationKeyTest::listedCount_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("nearMisses");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << kBook << 0 << "5件（全5件）";
    QTest::newRow("none") << QStringList() << 0 << "0件（全5件）";
    QTest::newRow("one listed twice counts once") << (QStringList(kBook) << kBook.at(1)) << 0 << "5件・2回表示あり（全5件）";
    QTest::newRow("near misses apart") << kBook.mid(0, 1) << 2 << "1件＋1つ違い2件（全5件）";
}

void IdentificationKeyTest::listedCount()
{
    QFETCH(QStringList, listed);
    QFETCH(int, nearMisses);
    QFETCH(QString, text);
    QCOMPARE(idkey::listedCount(listed, nearMisses, int(kBook.size())), text);
}

Q_DECLARE_METATYPE(QList<idkey::Pick>)

void IdentificationKeyTest::missingOne_data()
{
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<bool>("itemOnly");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("missed");
    QTest::newRow("one pick: none") << QList<Pick>{{0, "林の中"}} << false << QStringList() << QList<int>();
    // スズメ and メジロ keep both; モズ (茶) misses 林の中; カモメ and
    // ウミネコ miss both.
    QTest::newRow("a record misses one of two") << QList<Pick>{{0, "林の中"}, {2, "茶"}} << false
                                                << QStringList{"メジロ", "モズ"} << QList<int>{1, 0};
    QTest::newRow("three picks, one missed each")
        << QList<Pick>{{0, "海辺"}, {1, "大"}, {2, "白"}} << false << QStringList() << QList<int>();
    QTest::newRow("missing two is not near") << QList<Pick>{{0, "海辺"}, {1, "大"}, {2, "茶"}} << false
                                             << QStringList{"カモメ", "ウミネコ"} << QList<int>{2, 2};
    // "白" is in モズ's comment: the whole line counts, unless the pick
    // looks at its own item only.
    QTest::newRow("whole line") << QList<Pick>{{0, "原っぱ"}, {2, "白"}} << false
                                << QStringList{"カモメ", "ウミネコ"} << QList<int>{0, 0};
    QTest::newRow("item only") << QList<Pick>{{0, "原っぱ"}, {2, "白"}} << true
                               << QStringList{"カモメ", "ウミネコ", "モズ"} << QList<int>{0, 0, 1};
}

void IdentificationKeyTest::missingOne()
{
    QFETCH(QList<Pick>, picks);
    QFETCH(bool, itemOnly);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, missed);
    const QList<idkey::NearMiss> found = idkey::missingOne(kBook, picks, itemOnly);
    QStringList foundNames;
    QList<int> foundMissed;
    for (const idkey::NearMiss &miss : found) {
        foundNames << booklines::recordName(miss.line);
        foundMissed << miss.missed;
    }
    QCOMPARE(foundNames, names);
    QCOMPARE(foundMissed, missed);
}

void IdentificationKeyTest::comparedItems_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("differing");
    QTest::addColumn<QList<int>>("agreeing");
    const QList<int> named{0, 1, 2, 3};
    QTest::newRow("gull and black-tailed gull agree") << kBook.mid(1, 2) << QList<int>() << named;
    QTest::newRow("sparrow and white-eye differ in colour") << QStringList{kBook.at(0), kBook.at(3)}
                                                            << QList<int>{2} << QList<int>{0, 1, 3};
    QTest::newRow("three, an empty value differs") << QStringList{kBook.at(0), kBook.at(3), kBook.at(4)}
                                                   << QList<int>{0, 1, 2} << QList<int>{3};
}

void IdentificationKeyTest::comparedItems()
{
    QFETCH(QStringList, records);
    QFETCH(QList<int>, differing);
    QFETCH(QList<int>, agreeing);
    const comparison::ItemRows rows = comparison::itemRows(records, {0, 1, 2, 3});
    QCOMPARE(rows.differing, differing);
    QCOMPARE(rows.agreeing, agreeing);
}

void IdentificationKeyTest::counts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("itemOnly");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("whole line: 中 counts 林の中 too") << kBook << 0 << QStringList{"海辺", "林の中", "中", "原っぱ", "森"}
                                                << false << QList<int>{2, 2, 2, 1, 0};
    QTest::newRow("whole line: a comment lets 白 keep モズ") << kBook << 2 << QStringList{"白", "茶", "緑"} << false
                                                           << QList<int>{3, 2, 1};
    QTest::newRow("item only: 中 is no value, and 白 keeps the white birds only")
        << kBook << 2 << QStringList{"白", "茶", "中"} << true << QList<int>{2, 2, 0};
    QTest::newRow("of the listed records") << kBook.mid(1, 2) << 1 << QStringList{"大", "小"} << false
                                           << QList<int>{2, 0};
    QTest::newRow("an empty value keeps every line") << kBook << 1 << QStringList{""} << false << QList<int>{5};
}

void IdentificationKeyTest::counts()
{
    QFETCH(QStringList, lines);
    QFETCH(int, item);
    QFETCH(QStringList, values);
    QFETCH(bool, itemOnly);
    QFETCH(QList<int>, expected);
    QCOMPARE(idkey::counts(lines, item, values, itemOnly), expected);
    for (int k = 0; k < values.size(); ++k)
        QCOMPARE(idkey::kept(lines, {item, values.at(k)}, itemOnly).size(), expected.at(k));
}

void IdentificationKeyTest::bestNextItem_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("best");
    // Items 0 and 2 split five birds into three groups; 0 (2, 2, 1) is as
    // even as 2 (1, 2, 2): the tie goes to the lower item.
    QTest::newRow("all five: a tie to the lower item") << kBook << 0;
    // スズメ and メジロ: items 0 and 1 alike, only the colour tells them apart.
    QTest::newRow("only one item tells them apart") << QStringList{kBook.at(0), kBook.at(3)} << 2;
    // カモメ and ウミネコ: alike in every item.
    QTest::newRow("alike everywhere: none") << QStringList{kBook.at(1), kBook.at(2)} << -1;
    // No value at item 1 is a group of its own: 小 小 and none split 3 birds.
    QTest::newRow("no value is a group") << QStringList{kBook.at(0), kBook.at(3), kBook.at(4)} << 0;
    QTest::newRow("one record: none") << QStringList{kBook.at(0)} << -1;
    QTest::newRow("none listed: none") << QStringList{} << -1;
}

void IdentificationKeyTest::bestNextItem()
{
    QFETCH(QStringList, lines);
    QFETCH(int, best);
    QCOMPARE(idkey::bestNextItem(lines), best);
}

// Taking back a pick lists the book's records that hold every other pick,
// in file order, whatever order the picks were made in.
void IdentificationKeyTest::takingBackAPick()
{
    const QList<Pick> picks{{1, "小"}, {2, "茶"}};
    QCOMPARE(idkey::keptByAll(kBook, picks, false), QStringList{kBook.at(0)});
    QCOMPARE(idkey::keptByAll(kBook, {picks.at(1)}, false), (QStringList{kBook.at(0), kBook.at(4)}));
    QCOMPARE(idkey::keptByAll(kBook, {picks.at(0)}, false), (QStringList{kBook.at(0), kBook.at(3)}));
    QCOMPARE(idkey::keptByAll(kBook, {}, false), kBook);
}

void IdentificationKeyTest::deadEndRelief_data()
{
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("count");
    // 林の中, 小, then 白: dropping 林の中 keeps nothing (小 and 白 never
    // meet), dropping 小 keeps nothing either (林の中 and 白 never meet);
    // dropping the last, 白, keeps スズメ and メジロ.
    QTest::newRow("only the last pick helps") << QList<Pick>{{0, "林の中"}, {1, "小"}, {2, "白"}} << 2 << 2;
    // Three places: any two of them still keep nothing.
    QTest::newRow("no single removal helps") << QList<Pick>{{0, "海辺"}, {0, "林の中"}, {0, "原っぱ"}} << -1 << 0;
    // 林の中 then 大: dropping 林の中 keeps カモメ and ウミネコ.
    QTest::newRow("drop the first") << QList<Pick>{{0, "林の中"}, {1, "大"}} << 0 << 2;
    // 大, 茶, then 海辺: dropping 大 keeps nothing (茶 and 海辺 never meet);
    // dropping 茶 keeps カモメ and ウミネコ.
    QTest::newRow("the one that keeps most") << QList<Pick>{{1, "大"}, {2, "茶"}, {0, "海辺"}} << 1 << 2;
}

void IdentificationKeyTest::deadEndRelief()
{
    QFETCH(QList<Pick>, picks);
    QFETCH(int, pick);
    QFETCH(int, count);
    QVERIFY(idkey::keptByAll(kBook, picks, false).isEmpty());
    const idkey::Relief relief = idkey::deadEndRelief(kBook, picks, false);
    QCOMPARE(relief.pick, pick);
    QCOMPARE(relief.count, count);
}

void IdentificationKeyTest::folding_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("hiragana, katakana") << "やまがら" << "ヤマガラ";
    QTest::newRow("small kana") << "ぁぃぅぇぉっゃゅょゎ" << "ァィゥェォッャュョヮ";
    QTest::newRow("half-width katakana") << "ｳﾐﾈｺ" << "ウミネコ";
    QTest::newRow("voiced mark composed") << "ｶﾞ" << "ガ";
    QTest::newRow("semi-voiced mark composed") << "ﾊﾟﾝ" << "パン";
    QTest::newRow("width and case") << "owl" << "ＯＷＬ";
    QTest::newRow("vu") << "ゔ" << "ヴ";
    QTest::newRow("full-width digits") << "１２" << "12";
    QTest::newRow("ideographic space") << "ア\u3000イ" << "ア イ";
}

void IdentificationKeyTest::folding()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(idkey::folded(a), idkey::folded(b));
}

void IdentificationKeyTest::looseSearch()
{
    QCOMPARE(idkey::looseSearchLines(kBook, "かもめ"), QStringList{kBook.at(1)});
    QCOMPARE(idkey::looseSearchLines(kBook, "ｳﾐﾈｺ"), QStringList{kBook.at(2)});
    QCOMPARE(idkey::looseSearchLines(kBook, "B1.JPG"), QStringList{kBook.at(0)});
    QCOMPARE(idkey::looseSearchLines(kBook, "＊"), kBook);
    QCOMPARE(idkey::looseSearchLines(kBook, "からす"), QStringList{});
    // Kana and width alike, but other letters still differ.
    QCOMPARE(idkey::looseSearchLines(kBook, "すずめ"), QStringList{kBook.at(0)});
    QCOMPARE(idkey::looseSearchLines(kBook, "すずめ"), idkey::looseSearchLines(kBook, "ｽｽﾞﾒ"));
}

// A record corrected between two searches is found by its new text and no
// longer by its old, and a book of other lines searched in between changes
// nothing: what the search keeps from one search to the next is the
// lines' own text.
void IdentificationKeyTest::looseSearchAfterARecordChanged()
{
    QStringList book = kBook;
    QCOMPARE(idkey::looseSearchLines(book, "かもめ"), QStringList{book.at(1)});
    book[1].replace(QStringLiteral("カモメ"), QStringLiteral("ユリカモメ"));
    QCOMPARE(idkey::looseSearchLines(book, "ゆりかもめ"), QStringList{book.at(1)});
    QCOMPARE(idkey::looseSearchLines(QStringList{"1,x.jpg,アオサギ,,"}, "あおさぎ"), QStringList{"1,x.jpg,アオサギ,,"});
    book[1].replace(QStringLiteral("ユリカモメ"), QStringLiteral("トビ"));
    QCOMPARE(idkey::looseSearchLines(book, "かもめ"), QStringList{});
    QCOMPARE(idkey::looseSearchLines(kBook, "かもめ"), QStringList{kBook.at(1)});
}

QTEST_GUILESS_MAIN(IdentificationKeyTest)
#include "identification_key_test.moc"
