// The rules of the list of books used last: the order, the five kept, a
// book once, the menu's captions, and the steps as the settings write them.

#include "app/recent_list.h"

#include <QDir>
#include <QtTest>

using recentbooks::Book;
using recentbooks::Step;

// Registering Book as a metatype lets QTest columns and QFETCH carry Book and QList<Book> values.
Q_DECLARE_METATYPE(Book)

class RecentBooksTest : public QObject {
    Q_OBJECT
private slots:
    void used_data();
    void used();
    void without();
    void captions_data();
    void captions();
    void stepKeys();
};

void RecentBooksTest::used_data()
{
    QTest::addColumn<QList<Book>>("before");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QList<Book>>("after");
    // The three books have different steps, so a row that reopens one shows whether its step is
    // replaced or kept.
    const Book a{"/b/a.tvx", Step::Make}, b{"/b/b.tvx", Step::Register}, c{"/b/c.tvx", Step::LookUp};
    const Book d{"/b/d.tvx", Step::LookUp}, e{"/b/e.tvx", Step::LookUp};
    QTest::newRow("the first") << QList<Book>{} << "/b/a.tvx" << Step::Make << QList<Book>{a};
    QTest::newRow("a new one goes first") << QList<Book>{a, b} << "/b/c.tvx" << Step::LookUp << QList<Book>{c, a, b};
    // Reopening c moves it to the front and stores the new step, Make. The list still holds three
    // books, so no copy of c is added.
    QTest::newRow("again, with its new step")
        << QList<Book>{a, b, c} << "/b/c.tvx" << Step::Make << QList<Book>{{"/b/c.tvx", Step::Make}, a, b};
    // "/b/x/../b.tvx" and "/b/b.tvx" are the same file, and the result stores the clean path. No
    // file exists at these paths, so the match can only come from cleaning the path text.
    QTest::newRow("the same file by another path")
        << QList<Book>{a, b} << "/b/x/../b.tvx" << Step::LookUp << QList<Book>{{"/b/b.tvx", Step::LookUp}, a};
    // A sixth book pushes out the oldest one, e, which leaves five.
    QTest::newRow("five kept") << QList<Book>{a, b, c, d, e} << "/b/f.tvx" << Step::Register
                               << QList<Book>{{"/b/f.tvx", Step::Register}, a, b, c, d};
    // Reopening the last book only reorders the list: it still holds five, and none is lost.
    QTest::newRow("the oldest moved up, none lost")
        << QList<Book>{a, b, c, d, e} << "/b/e.tvx" << Step::LookUp << QList<Book>{e, a, b, c, d};
}

void RecentBooksTest::used()
{
    QFETCH(QList<Book>, before);
    QFETCH(QString, opened);
    QFETCH(Step, step);
    QFETCH(QList<Book>, after);
    QCOMPARE(recentbooks::used(before, opened, step), after);
}

void RecentBooksTest::without()
{
    const Book a{"/b/a.tvx", Step::Make}, b{"/b/b.tvx", Step::Register};
    QCOMPARE(recentbooks::without({a, b}, "/b/a.tvx"), QList<Book>{b});
    // "/b/./b.tvx" removes b, so without() cleans the path as used() does.
    QCOMPARE(recentbooks::without({a, b}, "/b/./b.tvx"), QList<Book>{a});
    // The extra parentheses keep the comma in the braced list from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE(recentbooks::without({a, b}, "/b/c.tvx"), (QList<Book>{a, b}));
}

void RecentBooksTest::captions_data()
{
    QTest::addColumn<QList<Book>>("books");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("each step") << QList<Book>{{"/h/鳥/野鳥.tvx", Step::LookUp}, {"/h/虫/昆虫.tvx", Step::Register},
                                              {"/h/草/植物.tvx", Step::Make}}
                               << QStringList{"&1 野鳥（図鑑で調べる）", "&2 昆虫（図鑑に登録）", "&3 植物（図鑑を作る）"};
    // The sample and its copy share a name: their folders tell them apart.
    QTest::newRow("two of one name")
        << QList<Book>{{"/usr/share/tavinex3/samples/鳥類図鑑/鳥類図鑑.tvx", Step::LookUp},
                       {"/h/図鑑/鳥類図鑑_2/鳥類図鑑.tvx", Step::Register}, {"/h/虫/昆虫.tvx", Step::LookUp}}
        << QStringList{"&1 鳥類図鑑 － " + QDir::toNativeSeparators("/usr/share/tavinex3/samples/鳥類図鑑") + "（図鑑で調べる）",
                       "&2 鳥類図鑑 － " + QDir::toNativeSeparators("/h/図鑑/鳥類図鑑_2") + "（図鑑に登録）",
                       "&3 昆虫（図鑑で調べる）"};
    // In a menu caption, & marks the shortcut key, so a literal ampersand must be doubled. The
    // upper-case .TVX ending is dropped as well.
    QTest::newRow("an ampersand shows as itself")
        << QList<Book>{{"/h/R&B.TVX", Step::LookUp}} << QStringList{"&1 R&&B（図鑑で調べる）"};
}

void RecentBooksTest::captions()
{
    QFETCH(QList<Book>, books);
    QFETCH(QStringList, captions);
    QCOMPARE(recentbooks::captions(books), captions);
}

void RecentBooksTest::stepKeys()
{
    for (Step step : {Step::Make, Step::Register, Step::LookUp})
        QCOMPARE(recentbooks::stepOfKey(recentbooks::stepKey(step)), std::optional<Step>(step));
    QCOMPARE(recentbooks::stepKey(Step::LookUp), QStringLiteral("lookup"));
    // A key that names no step, including the empty one, gives an empty optional.
    QVERIFY(!recentbooks::stepOfKey("print"));
    QVERIFY(!recentbooks::stepOfKey(""));
}

QTEST_GUILESS_MAIN(RecentBooksTest)
#include "recent_books_test.moc"
