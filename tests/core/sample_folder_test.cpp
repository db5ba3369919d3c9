// Finding the sample bird book beside an installed program, and through the
// link to the source tree's samples that the build tree lays out the same way.

#include "platform/sample_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class SampleFolderTest : public QObject {
    Q_OBJECT
private slots:
    void locate_data();
    void locate();
    void freeFolderPassesOverLinks_data();
    void freeFolderPassesOverLinks();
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

QTEST_GUILESS_MAIN(SampleFolderTest)
#include "sample_folder_test.moc"
