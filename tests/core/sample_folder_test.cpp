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

QTEST_GUILESS_MAIN(SampleFolderTest)
#include "sample_folder_test.moc"
