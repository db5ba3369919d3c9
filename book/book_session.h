#pragma once
// The open book, held once: its file's path, its ten classification lines,
// its records in file order, what this window last read or wrote of the file
// (the stamp) and the lock beside it. Every write of the book file goes
// through here; the screens show what it holds and hand it what the person
// changed.
//
// A book may be written by more than one window (the program started twice on
// it, or a folder that a sync tool keeps). Before each write the caller takes
// the lock and calls takeInChanges(): records another window appended are
// taken in, and any other change of the file means nothing may be written.

#include "book/book_file.h"
#include "book/book_stamp.h"
#include "book/book_text.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class BookSession {
public:
    // Reads the book at path. Ok: the session holds that book. A book of too
    // many lines is not taken: the session stays as it was. Any other
    // failure leaves the path alone, without items or records, so that
    // nothing is written into it and it can be read again.
    bookfile::ReadResult open(const QString &path);
    // Reads the open book again, after another program changed it.
    bookfile::ReadResult reread();
    // No book any more.
    void close();

    bool isOpen() const { return !m_path.isEmpty(); }
    // The file was read whole: records may go into it.
    bool isRead() const { return m_read; }
    QString path() const { return m_path; }
    // The folder of the book's file, where its pictures lie; empty while no
    // book is open.
    QString folder() const;
    QString name() const;

    // The ten classification lines, "M,A,B," each.
    const QStringList &classLines() const { return m_classLines; }
    // The records in file order; record k is records()[k - 1].
    const QStringList &records() const { return m_records; }
    // Record number's line; empty when there is none.
    QString record(int number) const { return m_records.value(number - 1); }
    int recordCount() const { return int(m_records.size()); }
    // The records the file held when it was opened.
    int recordsWhenOpened() const { return m_recordsWhenOpened; }
    // A new record always goes last, so its number is its position.
    int nextRecordNumber() const { return recordCount() + 1; }
    bool isFull() const { return recordCount() >= bookfile::kMaxRecords; }
    // The folder the records' pictures lie in: that of the file they were
    // read from, until the book is saved with them somewhere else.
    QString recordsFolder() const { return m_recordsFolder; }
    // The path of a record's picture in the book's folder (the name as
    // written, or the one file of that name in another case).
    QString picturePath(const QString &fileName) const;

    // ---- Sharing the file ----
    struct Lock {
        enum class Status {
            Locked,      // held until the Lock is destroyed
            NoLock,      // the folder takes no lock file (read-only): a write itself will say why it fails
            Busy,        // another window of this computer kept it for the whole wait
            NotALock,    // something that is no lock file (a folder) has the lock's name
            OtherComputer,   // another computer's program holds it
        };
        Status status = Status::Locked;
        QString path;            // of the lock file
        QString holder;          // OtherComputer: that computer's name
        std::unique_ptr<QLockFile> file;
        bool mayWrite() const { return status == Status::Locked || status == Status::NoLock; }
        // Lets go before the person is told anything: another window may
        // write while a message waits for its answer.
        void release() const
        {
            if (file)
                file->unlock();
        }
    };
    // Takes the lock beside the book. Waiting for another window's write
    // never stops the thread's events: between short tries it runs them,
    // leaving the person's input for later.
    Lock lock() const;

    enum class Changed { No, RecordsAppended, Other };
    // Compares the book file with what this session last read or wrote.
    // Records another window appended are taken in, after those read, and
    // a record that only this session holds moves behind them, renumbered.
    // Other: the file changed in another way, or cannot be read; nothing is
    // taken in and nothing may be written.
    Changed takeInChanges();
    // The record as the file now holds it, for a session that found the
    // file changed: empty when the file cannot be read or has no such record.
    QString recordOnDisk(int number) const;

    // ---- Writing ----
    struct Written {
        enum class Status { Ok, Unstorable, BackupFailed, WriteFailed };
        Status status = Status::Ok;
        QString reason;                          // the system's reason
        std::optional<booktext::Unstorable> unstorable;
        bool replacing = false;                  // a file was at the path before
        bool wholeBook = false;                  // the whole book was written, not one record appended
        bool ok() const { return status == Status::Ok; }
    };
    // A new record, numbered nextRecordNumber(): appended to the file, or the
    // whole book written when the file is behind what the session holds. When
    // the write fails the record stays in the session and the file is behind.
    Written addRecord(const QString &line);
    // Record number replaced by line, and the whole book written.
    Written correctRecord(int number, const QString &line);
    // The whole book written as the session holds it; with backupFirst, the
    // file at the path is first copied to its backup.
    Written writeWhole(bool backupFirst = false);
    // Step 1's items become the book's. Values that follow an empty value of
    // an item are not shown as values, but records may name them: they are
    // kept behind the empty value.
    void setItems(const booktext::ClassItems &items);
    // The book is saved to path from now on (Step 1's save under a new name).
    void moveTo(const QString &path);
    // The records' pictures were taken along to the book's folder, some of
    // them under other names: the records as they now name them.
    void picturesTaken(const QStringList &records);
    // Whether the file holds every record of the session, so that the next
    // one can be appended.
    bool fileIsBehind() const { return m_fileBehind; }
    // The records of the file at path, read again: a Step 1 save over a file
    // keeps the records that file holds, whatever the session held.
    bookfile::ReadResult takeRecordsOf(const QString &path);
    // What the session last read or wrote.
    const bookstamp::Stamp &stamp() const { return m_stamp; }

private:
    void take(const QString &path, const bookfile::ReadResult &read);
    Written write(const QStringList &lines, bool backupFirst);

    QString m_path;
    QStringList m_classLines;
    QStringList m_records;
    int m_recordsWhenOpened = 0;
    QString m_recordsFolder;
    bool m_read = false;
    bool m_fileBehind = false;
    bookstamp::Stamp m_stamp;
};
