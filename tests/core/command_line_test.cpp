// What the command line asks for: a book file to open, the help, the
// version, nothing, or something refused with one line.

#include "app/command_line.h"

#include <QtTest>

using commandline::Request;
// Registers the enum as a meta-type, so it can be a data column that QFETCH reads back.
Q_DECLARE_METATYPE(Request::Action)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpAndVersionSayWhatTheyAre();
};

// Each row has the arguments after the program name, the action expected, the book named, and text
// the refusal must quote.
void CommandLineTest::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Request::Action>("action");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("refusalNames");   // what the refusal line quotes
    using A = Request::Action;
    QTest::newRow("nothing") << QStringList{} << A::StartScreen << "" << "";
    QTest::newRow("a book") << QStringList{"鳥類図鑑.tvx"} << A::OpenBook << "鳥類図鑑.tvx" << "";
    QTest::newRow("a book by its full path") << QStringList{"/home/me/図鑑/虫 2.tvx"} << A::OpenBook
                                             << "/home/me/図鑑/虫 2.tvx" << "";
    // The name and extension are not checked; a single argument that is not an option is a book.
    QTest::newRow("any file: the book reader decides") << QStringList{"notes.txt"} << A::OpenBook << "notes.txt"
                                                       << "";
    QTest::newRow("help") << QStringList{"--help"} << A::Help << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << A::Version << "" << "";
    // After --, every argument is a book's name, even one that starts with dashes.
    QTest::newRow("after --, a name like an option is a book") << QStringList{"--", "-style.tvx"} << A::OpenBook
                                                               << "-style.tvx" << "";
    QTest::newRow("after --, --help is a book") << QStringList{"--", "--help"} << A::OpenBook << "--help" << "";
    // -- with nothing after it acts the same as no arguments.
    QTest::newRow("-- alone") << QStringList{"--"} << A::StartScreen << "" << "";
    // Only one book is taken. The refusal quotes the first argument beyond it.
    QTest::newRow("two books") << QStringList{"a.tvx", "b.tvx"} << A::Refuse << "" << "b.tvx";
    QTest::newRow("two books after --") << QStringList{"--", "a.tvx", "b.tvx"} << A::Refuse << "" << "b.tvx";
    // --help takes nothing after it, so a.tvx is the argument refused.
    QTest::newRow("help and more") << QStringList{"--help", "a.tvx"} << A::Refuse << "" << "a.tvx";
    QTest::newRow("an unknown option") << QStringList{"--full-screen"} << A::Refuse << "" << "--full-screen";
    // Only --help and --version are known. Short options and Qt's own options are refused like any
    // unknown one.
    QTest::newRow("a short option") << QStringList{"-h"} << A::Refuse << "" << "-h";
    QTest::newRow("Qt's own option") << QStringList{"-platform"} << A::Refuse << "" << "-platform";
    // A lone dash is refused, and the refusal quotes it in corner brackets.
    QTest::newRow("standard input") << QStringList{"-"} << A::Refuse << "" << "「-」";
    QTest::newRow("an empty name") << QStringList{""} << A::Refuse << "" << "";
}

// Book is empty for every action but OpenBook. Rows that are not refusals must leave the refusal
// text empty.
void CommandLineTest::parse()
{
    QFETCH(QStringList, args);
    QFETCH(Request::Action, action);
    QFETCH(QString, book);
    QFETCH(QString, refusalNames);
    const Request request = commandline::parse(args);
    QCOMPARE(request.action, action);
    QCOMPARE(request.book, book);
    if (action != Request::Action::Refuse) {
        QVERIFY(request.refusal.isEmpty());
        return;
    }
    // One line for stderr, naming the program and what was refused.
    QVERIFY(request.refusal.startsWith(QStringLiteral("tavinex3: ")));
    QVERIFY(!request.refusal.contains(u'\n'));
    // QVERIFY2 prints the whole refusal line if the quoted text is missing.
    QVERIFY2(request.refusal.contains(refusalNames), qPrintable(request.refusal));
    QVERIFY(request.refusal.contains(QStringLiteral("--help")));
}

// The help opens with a Japanese and an English usage line. It lists each option indented two
// spaces and followed by a space, and ends in a newline. The version line is compared whole.
void CommandLineTest::helpAndVersionSayWhatTheyAre()
{
    const QString help = commandline::helpText();
    QVERIFY(help.startsWith(QStringLiteral("使い方: tavinex3 [図鑑ファイル.tvx]\nUsage: tavinex3 [BOOK.tvx]\n")));
    for (const char *option : {"--help", "--version", "--"})
        QVERIFY(help.contains(QStringLiteral("  %1 ").arg(QLatin1String(option))));
    QVERIFY(help.endsWith(u'\n'));
    QCOMPARE(commandline::versionLine(), QStringLiteral("Tavinex-3 151.0"));
}

// Runs under a QCoreApplication; parsing needs no GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
