#include "book/book_session.h"

#include "book/book_lines.h"
#include "platform/disk_file.h"
#include "platform/folder_pictures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>

namespace {

// Another window keeps the lock only while it writes: a record line and
// perhaps a photo copied to a slow USB stick.
constexpr int kLockWaitMs = 10000;
// Between two tries the window paints and runs its timers.
constexpr int kLockTryMs = 50;

// Only a regular file of a book's size, never blocking on a pipe that
// another program put at the book's name.
QByteArray bytesOf(const QString &path, bool *ok)
{
    const bookfile::ReadResult read = bookfile::readBytes(path);
    *ok = read.status == bookfile::ReadResult::Status::Ok;
    return read.bytes;
}

QStringList classLinesOf(const QStringList &lines)
{
    QStringList items;
    // A file with fewer than ten lines has empty items for the rest.
    for (int i = 0; i < bookfile::kItemCount; ++i)
        items << lines.value(i, QStringLiteral(","));
    return items;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bookfile::ReadResult BookSession::open(const QString &path)
{
    const bookfile::ReadResult read = bookfile::read(path);
    if (read.status == bookfile::ReadResult::Status::TooManyLines)
        return read;
    close();
    m_path = path;
    if (read.status == bookfile::ReadResult::Status::Ok)
        take(path, read);
    return read;
}

bookfile::ReadResult BookSession::reread()
{
    const bookfile::ReadResult read = bookfile::read(m_path);
    if (read.status == bookfile::ReadResult::Status::Ok)
        take(m_path, read);
    return read;
}

void BookSession::close()
{
    *this = BookSession();
}

void BookSession::take(const QString &path, const bookfile::ReadResult &read)
{
    m_classLines = classLinesOf(read.lines);
    m_records = read.lines.mid(bookfile::kItemCount);
    m_recordsWhenOpened = recordCount();
    m_recordsFolder = folder();
    m_read = true;
    m_fileBehind = !read.appendable;
    m_stamp = bookstamp::of(path, read.bytes, recordCount());
}

QString BookSession::folder() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
}

QString BookSession::name() const
{
    return bookfile::bookNameFromPath(m_path);
}

QString BookSession::picturePath(const QString &fileName) const
{
    return FolderPictures(folder()).path(fileName);
}

BookSession::Lock BookSession::lock() const
{
    Lock lock;
    lock.path = m_path + QStringLiteral(".lock");
    const QFileInfo there(lock.path);
    // QLockFile would take a folder of that name for a lock it cannot
    // remove, and try until its time runs out, at every write; a link there
    // is no lock this program wrote either.
    if (there.isSymLink() || (there.exists() && !there.isFile())) {
        lock.status = Lock::Status::NotALock;
        return lock;
    }
    lock.file = std::make_unique<QLockFile>(lock.path);
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!lock.file->tryLock(0)) {
        if (lock.file->error() != QLockFile::LockFailedError) {
            // A folder where no lock can be made (a read-only one) is one
            // where the book cannot be replaced either.
            lock.status = Lock::Status::NoLock;
            return lock;
        }
        qint64 pid = 0;
        QString host, application;
        // A lock of another computer is never stale to QLockFile, however
        // old: waiting would only stop the person at every write.
        if (lock.file->getLockInfo(&pid, &host, &application) && !host.isEmpty()
            && host != QSysInfo::machineHostName()) {
            lock.status = Lock::Status::OtherComputer;
            lock.holder = host;
            return lock;
        }
        if (deadline.hasExpired()) {
            lock.status = Lock::Status::Busy;
            return lock;
        }
        runEventsFor(kLockTryMs);
    }
    return lock;
}

BookSession::Changed BookSession::takeInChanges()
{
    if (!m_stamp.known())
        return Changed::No;
    bool ok = false;
    const QByteArray now = bytesOf(m_path, &ok);
    if (!ok)
        return Changed::Other;
    const bookstamp::Change change = bookstamp::compare(m_stamp, now);
    if (change.kind == bookstamp::Change::Kind::None)
        return Changed::No;
    if (change.kind == bookstamp::Change::Kind::Other)
        return Changed::Other;

    // The file's records, then those that only this session holds (a record
    // that could not be written), renumbered to their new places.
    const int known = m_stamp.records;
    QStringList records = m_records.mid(0, known) + change.appended;
    for (const QString &line : m_records.mid(known))
        records << bookstamp::renumbered(line, int(records.size()) + 1);
    if (records.size() > bookfile::kMaxRecords)
        return Changed::Other;
    m_records = records;
    m_recordsWhenOpened += int(change.appended.size());
    m_stamp = bookstamp::of(m_path, now, known + int(change.appended.size()));
    return Changed::RecordsAppended;
}

QString BookSession::recordOnDisk(int number) const
{
    const bookfile::ReadResult read = bookfile::read(m_path);
    if (read.status != bookfile::ReadResult::Status::Ok || number < 1)
        return {};
    return read.lines.value(bookfile::kItemCount + number - 1);
}

BookSession::Written BookSession::addRecord(const QString &line)
{
    m_records << line;
    // A record that is only in memory stays there, and the next write is
    // the whole book with it; appending now would leave a gap in the file.
    if (m_fileBehind)
        return writeWhole();
    Written written;
    written.replacing = true;
    written.reason = bookfile::appendLine(m_path, line);
    if (!written.reason.isEmpty()) {
        written.status = Written::Status::WriteFailed;
        m_fileBehind = true;
        return written;
    }
    m_stamp = bookstamp::of(m_path, m_stamp.bytes + "\r\n" + bookfile::encodeLines({line}), recordCount());
    return written;
}

BookSession::Written BookSession::correctRecord(int number, const QString &line)
{
    if (number >= 1 && number <= recordCount())
        m_records[number - 1] = line;
    return writeWhole();
}

BookSession::Written BookSession::writeWhole(bool backupFirst)
{
    return write(m_classLines + m_records.mid(0, bookfile::kMaxRecords), backupFirst);
}

BookSession::Written BookSession::write(const QStringList &lines, bool backupFirst)
{
    Written written;
    written.wholeBook = true;
    booktext::ClassItems items;
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        const booklines::ClassLineParts parts = booklines::splitClassLine(lines.value(i));
        items[i] = {parts.majorName, booklines::splitMinorValues(parts.minorPart)};
        if (const QString tail = booklines::hiddenMinorTail(parts.minorPart); !tail.isEmpty())
            items[i].minorValues << tail;
    }
    written.unstorable = booktext::firstUnstorable(booktext::bookFields(items, lines.mid(bookfile::kItemCount)));
    if (written.unstorable) {
        written.status = Written::Status::Unstorable;
        return written;
    }
    if (backupFirst) {
        written.reason = bookfile::writeBackup(m_path);
        if (!written.reason.isEmpty()) {
            written.status = Written::Status::BackupFailed;
            return written;
        }
    }
    written.replacing = diskfile::anythingAt(m_path);
    const QByteArray bytes = bookfile::encodeLines(lines);
    written.reason = diskfile::saveAtomically(m_path, bytes);
    if (!written.reason.isEmpty()) {
        written.status = Written::Status::WriteFailed;
        m_fileBehind = true;
        return written;
    }
    m_fileBehind = false;
    m_stamp = bookstamp::of(m_path, bytes, int(lines.size()) - bookfile::kItemCount);
    return written;
}

void BookSession::setItems(const booktext::ClassItems &items)
{
    QStringList lines;
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        const QString tail = booklines::hiddenMinorTail(booklines::splitClassLine(m_classLines.value(i)).minorPart);
        lines << booklines::buildClassLine(items[i].majorName, items[i].minorValues, tail);
    }
    m_classLines = lines;
}

void BookSession::moveTo(const QString &path)
{
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(m_path).absoluteFilePath())
        return;
    m_path = path;
    // Nothing is known of the file there: the first write is the whole book.
    m_stamp = {};
    m_fileBehind = true;
}

void BookSession::picturesTaken(const QStringList &records)
{
    m_records = records;
    m_recordsFolder = folder();
}

bookfile::ReadResult BookSession::takeRecordsOf(const QString &path)
{
    const bookfile::ReadResult read = bookfile::read(path);
    if (read.status != bookfile::ReadResult::Status::Ok)
        return read;
    m_records = read.lines.mid(bookfile::kItemCount);
    m_stamp = bookstamp::of(path, read.bytes, recordCount());
    return read;
}
