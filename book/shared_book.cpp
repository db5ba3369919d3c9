// A book that more than one window writes: the program started twice on the
// same book, or a book folder that a sync tool keeps. The session takes the
// lock and compares the file; the window tells the person what it found.

#include "app/main_window.h"

#include "platform/message_box.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

// Asks the session for the book's lock and returns it whatever its status. Busy, NotALock and
// OtherComputer first show a warning under title; Locked and NoLock pass silently. The caller
// therefore decides from lock.status whether to write.
BookSession::Lock Form2::lockBook(const QString &title)
{
    BookSession::Lock lock = book.lock();
    // The lock file's own path, shown by the NotALock and OtherComputer warnings; the Busy warning
    // names the book's path instead.
    const QString path = QDir::toNativeSeparators(lock.path);
    // Advice appended to both warnings about a lock file that is in the way, so the two stay
    // worded alike.
    const QString safeToDelete =
        QStringLiteral("ほかのコンピューターでこの図鑑を開いていなければ、これを削除しても安全です。"
                       "削除してから、もう一度押してください。");
    switch (lock.status) {
    case BookSession::Lock::Status::Locked:
    case BookSession::Lock::Status::NoLock:
        break;
    case BookSession::Lock::Status::Busy:
        messages::show(this,
                       QStringLiteral("%1\nほかのウィンドウがこの図鑑に書き込んでいます。何も書き込んでいません。"
                                      "少し待ってから、もう一度押してください。")
                           .arg(QDir::toNativeSeparators(book.path())),
                       title, QMessageBox::Warning);
        break;
    case BookSession::Lock::Status::NotALock:
        messages::show(this,
                       QStringLiteral("%1\nは、図鑑に書き込むあいだ置く目印（ロックファイル）の名前ですが、"
                                      "ファイルではないものがあります。何も書き込んでいません。\n%2")
                           .arg(path, safeToDelete),
                       title, QMessageBox::Warning);
        break;
    case BookSession::Lock::Status::OtherComputer:
        messages::show(this,
                       QStringLiteral("%1\nほかのコンピューター（%2）が、この図鑑に書き込むあいだ置く目印（ロックファイル）を"
                                      "置いています。何も書き込んでいません。\n%3")
                           .arg(path, lock.holder, safeToDelete),
                       title, QMessageBox::Warning);
        break;
    }
    return lock;
}

BookSession::Changed Form2::takeInBookChanges()
{
    // Only appended records change the window here: the record list is shown again, Label20 gets
    // the count at opening and Label21 a caption for the current count. Every outcome is returned
    // so the caller can act on it.
    const BookSession::Changed changed = book.takeInChanges();
    if (changed == BookSession::Changed::RecordsAppended) {
        showRecordList();
        Label20->setText(QString::number(book.recordsWhenOpened()));
        Label21->setText(bookfile::dataCountCaption(book.recordCount()));
    }
    return changed;
}

bool Form2::tellBookChanged(const QString &title, const QString &kept, bool offerRereading)
{
    // kept is the caller's sentence on what was left untouched, appended after the warning.
    const QString text = QStringLiteral("%1\nこの図鑑ファイルは、読み込んだあとでほかのプログラムに変更されています。"
                                        "その変更を消さないよう、何も書き込んでいません。\n%2")
                             .arg(QDir::toNativeSeparators(book.path()), kept);
    // Without the offer this is a plain warning and the answer is always false. With it, a Yes/No
    // question is appended and only Yes gives true.
    if (!offerRereading) {
        messages::show(this, text, title, QMessageBox::Warning);
        return false;
    }
    return messages::show(this, text + QStringLiteral("\n図鑑を読み直しますか？"), title, QMessageBox::Warning,
                          QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}
