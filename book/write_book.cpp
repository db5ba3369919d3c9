// Writing the whole book with the classification items of the Step 1
// controls, and what the person is told when the book cannot be written.

#include "app/main_window.h"

#include "book/book_messages.h"
#include "platform/message_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

bool Form2::WriteBook(bool backupFirst)
{
    booktext::ClassItems items;
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        items[i].majorName = Text1[i]->text();
        for (int entry = 0; entry < Combo1[i]->count(); ++entry)
            items[i].minorValues << Combo1[i]->itemText(entry);
    }
    book.setItems(items);
    const BookSession::Written written = book.writeWhole(backupFirst);
    if (!written.ok())
        tellBookNotWritten(written);
    return written.ok();
}

void Form2::tellBookNotWritten(const BookSession::Written &written)
{
    const QString path = QDir::toNativeSeparators(book.path());
    QString text;
    switch (written.status) {
    case BookSession::Written::Status::Ok:
        return;
    case BookSession::Written::Status::Unstorable:
        text = booktext::unstorableMessage(*written.unstorable);
        break;
    case BookSession::Written::Status::BackupFailed:
        text = QStringLiteral("%1\nにバックアップを作れませんでした。（%2）\n図鑑は書き換えていません。")
                   .arg(QDir::toNativeSeparators(bookfile::backupPath(book.path())), written.reason);
        break;
    case BookSession::Written::Status::WriteFailed: {
        // A folder typed into the save dialog is not made: a slip of the
        // keyboard would put the book where nobody looks for it.
        const QString folder = book.folder();
        const QString reason = QFileInfo(folder).isDir()
            ? written.reason
            : QStringLiteral("フォルダ「%1」がありません").arg(QDir::toNativeSeparators(folder));
        text = QStringLiteral("%1\nに図鑑を書き込めませんでした。（%2）").arg(path, reason);
        if (written.replacing)
            text += QStringLiteral("\n前の図鑑ファイルはそのまま残っています。");
        break;
    }
    }
    messages::show(this, text, bookmessages::saveTitle(), QMessageBox::Warning);
}
