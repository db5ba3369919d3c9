// A book that more than one window writes: the program started twice on the
// same book, or a book folder that a sync tool keeps. Before every write the
// window takes the lock beside the book and compares the file with what it
// last read or wrote; only records that another window appended are taken
// in, and any other change means that nothing is written.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>

namespace {

// Another window keeps the lock only while it writes: a record line and
// perhaps a photo copied to a slow USB stick.
constexpr int kLockWaitMs = 10000;

QByteArray bytesOf(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = *ok ? file.readAll() : QByteArray();
    *ok = *ok && file.error() == QFileDevice::NoError;
    return bytes;
}

} // namespace

void Form2::noteBookWritten()
{
    bool ok = false;
    const QByteArray bytes = bytesOf(Book.BookPath, &ok);
    bookOnDisk = ok ? bookstamp::of(Book.BookPath, bytes, qMin(List2->count(), bookfile::kMaxRecords))
                    : bookstamp::Stamp{};
}

std::unique_ptr<QLockFile> Form2::lockBook(const QString &title)
{
    auto lock = std::make_unique<QLockFile>(Book.BookPath + QStringLiteral(".lock"));
    // A folder where no lock can be made (a read-only one) is one where the
    // book cannot be replaced either: the write goes on unlocked and itself
    // says why it fails.
    if (lock->tryLock(kLockWaitMs) || lock->error() != QLockFile::LockFailedError)
        return lock;
    messages::show(this,
                   QStringLiteral("%1\nほかのウィンドウがこの図鑑に書き込んでいます。何も書き込んでいません。"
                                  "少し待ってから、もう一度押してください。")
                       .arg(QDir::toNativeSeparators(Book.BookPath)),
                   title, QMessageBox::Warning);
    return nullptr;
}

bool Form2::takeInBookChanges()
{
    if (!bookOnDisk.known())
        return true;
    bool ok = false;
    const QByteArray now = bytesOf(Book.BookPath, &ok);
    if (!ok)
        return false;
    const bookstamp::Change change = bookstamp::compare(bookOnDisk, now);
    if (change.kind == bookstamp::Change::Kind::None)
        return true;
    if (change.kind == bookstamp::Change::Kind::Other)
        return false;

    // The file's records, then those of this window that only it holds
    // (a record that could not be written), renumbered to their new places.
    const int known = bookOnDisk.records;
    const QStringList held = listLines(List2);
    QStringList records = held.mid(0, known) + change.appended;
    for (const QString &line : held.mid(known))
        records << bookstamp::renumbered(line, records.size() + 1);
    if (records.size() > bookfile::kMaxRecords)
        return false;
    List2->clear();
    fillRecordLines(QStringList(Book.BookLine.begin(), Book.BookLine.begin() + bookfile::kItemCount) + records);
    RecordCount = static_cast<qint16>(RecordCount + change.appended.size());
    Label20->setText(QString::number(RecordCount));
    Label21->setText(bookfile::dataCountCaption(List2->count()));
    const int shown = Label6->text().toInt();
    if (Command3->text() == captions::newRecord())
        Label6->setText(QString::number(List2->count() + 1));
    else if (shown > known)
        Label6->setText(QString::number(shown + change.appended.size()));
    bookOnDisk = bookstamp::of(Book.BookPath, now, known + change.appended.size());
    return true;
}

bool Form2::tellBookChanged(const QString &title, const QString &kept, bool offerRereading)
{
    const QString text = QStringLiteral("%1\nこの図鑑ファイルは、読み込んだあとでほかのプログラムに変更されています。"
                                        "その変更を消さないよう、何も書き込んでいません。\n%2")
                             .arg(QDir::toNativeSeparators(Book.BookPath), kept);
    if (!offerRereading) {
        messages::show(this, text, title, QMessageBox::Warning);
        return false;
    }
    return messages::show(this, text + QStringLiteral("\n図鑑を読み直しますか？"), title, QMessageBox::Warning,
                          QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}
