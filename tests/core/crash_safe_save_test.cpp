// A save stopped part way leaves the book either as it was or as it was
// going to be, never a mix, and the backup whole. The child process that
// saves is stopped at a chosen byte of its writing (see save_book_child),
// so every run stops it at the same place.

#include "platform/disk_file.h"
#include "support/big_book.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Version 1 is the book on disk, version 10 the one being saved: every line
// differs, and the new file is a little longer than the old one, so that a
// size limit can fall inside the book's write after the backup is whole.
const QByteArray kOldBook = bookfile::encodeLines(testsupport::bigBookLines(1));
const QByteArray kNewBook = bookfile::encodeLines(testsupport::bigBookLines(10));
const QByteArray kOldBackup = "an older backup";

} // namespace

class CrashSafeSaveTest : public QObject {
    Q_OBJECT
private slots:
    void stoppedSaveLeavesOldOrNewBook_data();
    void stoppedSaveLeavesOldOrNewBook();
};

void CrashSafeSaveTest::stoppedSaveLeavesOldOrNewBook_data()
{
    QVERIFY(kNewBook.size() > kOldBook.size() + 100);
    QTest::addColumn<QStringList>("limit");   // extra arguments of the child
    QTest::addColumn<bool>("killed");
    QTest::addColumn<QByteArray>("book");     // the book afterwards
    QTest::addColumn<QByteArray>("backup");   // the backup afterwards

    const QString inBackup = QString::number(kOldBook.size() / 2);
    const QString inBook = QString::number(kOldBook.size() + 50);
    QTest::newRow("killed writing the backup") << QStringList{inBackup, "kill"} << true << kOldBook << kOldBackup;
    QTest::newRow("killed writing the book") << QStringList{inBook, "kill"} << true << kOldBook << kOldBook;
    QTest::newRow("disk full writing the backup") << QStringList{inBackup, "full"} << false << kOldBook << kOldBackup;
    QTest::newRow("disk full writing the book") << QStringList{inBook, "full"} << false << kOldBook << kOldBook;
    QTest::newRow("not stopped") << QStringList{} << false << kNewBook << kOldBook;
}

void CrashSafeSaveTest::stoppedSaveLeavesOldOrNewBook()
{
    QFETCH(QStringList, limit);
    QFETCH(bool, killed);
    QFETCH(QByteArray, book);
    QFETCH(QByteArray, backup);

    QTemporaryDir dir;
    const QString path = dir.filePath("鳥類図鑑.tvx");
    QCOMPARE(diskfile::saveAtomically(path, kOldBook), QString());
    QCOMPARE(diskfile::saveAtomically(bookfile::backupPath(path), kOldBackup), QString());

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SAVE_BOOK_CHILD), QStringList{path, QStringLiteral("10")} + limit);
    QVERIFY(child.waitForFinished(120000));
    if (killed) {
        // Only a write past the limit kills the child, so it died inside a
        // write: of the backup, or, once the backup was whole, of the book.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), limit.isEmpty() ? 0 : 1);   // a full disk is reported
    }
    QVERIFY2(readBytes(path) == book, "the book is not the old or the new one as expected");
    QVERIFY2(readBytes(bookfile::backupPath(path)) == backup, "the backup is not whole");
}

QTEST_GUILESS_MAIN(CrashSafeSaveTest)
#include "crash_safe_save_test.moc"
