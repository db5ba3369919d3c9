// A save killed part way leaves the book either as it was or as it was
// going to be, never a mix, and the backup whole.

#include "support/big_book.h"
#include "support/unprivileged.h"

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

} // namespace

class CrashSafeSaveTest : public QObject {
    Q_OBJECT
private slots:
    void killedSaveLeavesOldOrNewBook();
};

void CrashSafeSaveTest::killedSaveLeavesOldOrNewBook()
{
    const QByteArray oldBook = bookfile::encodeLines(testsupport::bigBookLines(1));
    const QByteArray newBook = bookfile::encodeLines(testsupport::bigBookLines(2));
    const QByteArray oldBackup = "an older backup";
    int killedWhileWriting = 0;

    for (int trial = 0; trial < 10; ++trial) {
        QTemporaryDir dir;
        const QString book = dir.filePath("鳥類図鑑.tvx");
        const QString backup = bookfile::backupPath(book);
        QCOMPARE(bookfile::saveAtomically(book, oldBook), QString());
        QCOMPARE(bookfile::saveAtomically(backup, oldBackup), QString());

        QProcess child;
        child.start(QStringLiteral(SAVE_BOOK_CHILD), {book, QStringLiteral("2")});
        // The child says "ready" right before it starts writing; each trial
        // lets the save run a little further before the kill.
        QVERIFY(child.waitForReadyRead(20000));
        child.waitForFinished(trial * 25);
        const bool stillRunning = child.state() == QProcess::Running;
        child.kill();
        child.waitForFinished(20000);

        const QByteArray bookNow = readBytes(book);
        const QByteArray backupNow = readBytes(backup);
        QVERIFY2(bookNow == oldBook || bookNow == newBook, qPrintable(QStringLiteral("trial %1: mixed book").arg(trial)));
        QVERIFY2(backupNow == oldBackup || backupNow == oldBook, qPrintable(QStringLiteral("trial %1: broken backup").arg(trial)));
        if (stillRunning && bookNow == oldBook)
            ++killedWhileWriting;
    }
    // The kill must really have landed inside a save at least once.
    QVERIFY(killedWhileWriting > 0);
}

QTEST_GUILESS_MAIN(CrashSafeSaveTest)
#include "crash_safe_save_test.moc"
