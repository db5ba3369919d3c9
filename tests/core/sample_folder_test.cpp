// Finding the sample bird book beside an installed program, and through the
// link to the source tree's samples that the build tree lays out the same way;
// finding the copy of it that the person used last.

#include "platform/sample_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Folders = QMap<QString, int>;

class SampleFolderTest : public QObject {
    Q_OBJECT
private slots:
    void locate_data();
    void locate();
    void freeFolderPassesOverLinks_data();
    void freeFolderPassesOverLinks();
    void latestCopy_data();
    void latestCopy();
};

void SampleFolderTest::locate_data()
{
    // Folders made under a temporary root, the samples folder made a link to
    // src/samples (when given), and the sample book's folder expected.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("dataFromProgram");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << QStringList{"prefix/bin", "prefix/share/tavinex3/samples/鳥類図鑑"} << ""
                               << "../share" << "prefix/share/tavinex3/samples/鳥類図鑑";
    QTest::newRow("another data folder")
        << QStringList{"prefix/games", "prefix/share/games/tavinex3/samples/鳥類図鑑"} << "" << "../share/games"
        << "prefix/share/games/tavinex3/samples/鳥類図鑑";
    QTest::newRow("build tree: linked to the sources")
        << QStringList{"build/bin", "build/share/tavinex3", "src/samples/鳥類図鑑"} << "build/share/tavinex3/samples"
        << "../share" << "src/samples/鳥類図鑑";
    QTest::newRow("a link to nothing") << QStringList{"build/bin", "build/share/tavinex3"}
                                       << "build/share/tavinex3/samples" << "../share" << "";
    QTest::newRow("samples without the book") << QStringList{"prefix/bin", "prefix/share/tavinex3/samples"} << ""
                                              << "../share" << "";
    QTest::newRow("none") << QStringList{"prefix/bin"} << "" << "../share" << "";
}

void SampleFolderTest::locate()
{
    QFETCH(QStringList, made);
    QFETCH(QString, link);
    QFETCH(QString, dataFromProgram);
    QFETCH(QString, expected);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir root(QDir(temporary.path()).canonicalPath());
    for (const QString &folder : made)
        QVERIFY(root.mkpath(folder));
    if (!link.isEmpty())
        QVERIFY(QFile::link(root.filePath("src/samples"), root.filePath(link)));

    const QString found = samplefolder::locate(root.filePath(made.first()), dataFromProgram);
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

// The copy of the samples goes into a folder of a name nothing has: a link
// there, to a folder elsewhere or to nothing, is passed over like a folder.
void SampleFolderTest::freeFolderPassesOverLinks_data()
{
    QTest::addColumn<QString>("taken");   // what has the name 鳥類図鑑
    QTest::addColumn<QString>("free");
    QTest::newRow("nothing") << "" << "鳥類図鑑";
    QTest::newRow("folder") << "folder" << "鳥類図鑑_2";
    QTest::newRow("link to a folder elsewhere") << "link" << "鳥類図鑑_2";
    QTest::newRow("link that leads nowhere") << "dangling" << "鳥類図鑑_2";
}

void SampleFolderTest::freeFolderPassesOverLinks()
{
    QFETCH(QString, taken);
    QFETCH(QString, free);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir root(temporary.path());
    QVERIFY(root.mkpath("図鑑"));
    QVERIFY(root.mkpath("elsewhere"));
    const QString name = root.filePath("図鑑/鳥類図鑑");
    if (taken == "folder")
        QVERIFY(root.mkpath("図鑑/鳥類図鑑"));
    else if (taken == "link")
        QVERIFY(QFile::link(root.filePath("elsewhere"), name));
    else if (taken == "dangling")
        QVERIFY(QFile::link(root.filePath("nowhere"), name));
    QCOMPARE(samplefolder::freeFolder(root.filePath("図鑑"), "鳥類図鑑"), root.filePath("図鑑/" + free));
}

void SampleFolderTest::latestCopy_data()
{
    // Folders under 図鑑 with the book file in them (name: days since it was
    // written; -1: a folder without the book), and the copy expected.
    QTest::addColumn<Folders>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << Folders{} << "";
    QTest::newRow("the first copy") << Folders{{"鳥類図鑑", 3}} << "鳥類図鑑";
    QTest::newRow("the one written last") << Folders{{"鳥類図鑑", 1}, {"鳥類図鑑_2", 9}, {"鳥類図鑑_3", 5}}
                                          << "鳥類図鑑";
    QTest::newRow("a gap in the numbers") << Folders{{"鳥類図鑑_2", 9}, {"鳥類図鑑_4", 2}} << "鳥類図鑑_4";
    QTest::newRow("a folder without the book") << Folders{{"鳥類図鑑", 9}, {"鳥類図鑑_2", -1}} << "鳥類図鑑";
    QTest::newRow("other names") << Folders{{"鳥類図鑑のコピー", 1}, {"鳥類図鑑_x", 1}, {"昆虫図鑑", 1}} << "";
}

void SampleFolderTest::latestCopy()
{
    QFETCH(Folders, folders);
    QFETCH(QString, expected);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir parent(temporary.filePath("図鑑"));
    for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
        QVERIFY(parent.mkpath(folder.key()));
        if (folder.value() < 0)
            continue;
        QFile book(parent.filePath(folder.key() + "/鳥類図鑑.tvx"));
        QVERIFY(book.open(QIODevice::WriteOnly));
        QVERIFY(book.setFileTime(QDateTime::currentDateTime().addDays(-folder.value()),
                                 QFileDevice::FileModificationTime));
    }
    QCOMPARE(samplefolder::latestCopy(parent.path(), "鳥類図鑑", "鳥類図鑑.tvx"),
             expected.isEmpty() ? QString() : parent.filePath(expected + "/鳥類図鑑.tvx"));
}

QTEST_GUILESS_MAIN(SampleFolderTest)
#include "sample_folder_test.moc"
