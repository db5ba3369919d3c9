// Finding the sample bird book beside an installed program or in the source
// tree of a program run from its build folder.

#include "platform/sample_folder.h"

#include <QDir>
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
    // Folders made under a temporary root, and the one expected (relative).
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << QStringList{"prefix/bin", "prefix/share/tavinex3/samples/鳥類図鑑"}
                               << "prefix/share/tavinex3/samples/鳥類図鑑";
    QTest::newRow("build folder: the sources") << QStringList{"prefix/bin", "src/samples/鳥類図鑑"}
                                               << "src/samples/鳥類図鑑";
    QTest::newRow("installed comes first")
        << QStringList{"prefix/bin", "prefix/share/tavinex3/samples/鳥類図鑑", "src/samples/鳥類図鑑"}
        << "prefix/share/tavinex3/samples/鳥類図鑑";
    QTest::newRow("samples without the book") << QStringList{"prefix/bin", "prefix/share/tavinex3/samples", "src/samples"}
                                              << "";
    QTest::newRow("none") << QStringList{"prefix/bin"} << "";
}

void SampleFolderTest::locate()
{
    QFETCH(QStringList, made);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : made)
        QVERIFY(QDir(root.path()).mkpath(folder));

    const QString found = samplefolder::locate(root.filePath("prefix/bin"), root.filePath("src/samples"));
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

QTEST_GUILESS_MAIN(SampleFolderTest)
#include "sample_folder_test.moc"
