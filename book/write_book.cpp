// Writing the whole book: the classification items from the Step 1 controls
// and the records of the record list, replacing the file at BookPath.

#include "app/main_window.h"

#include "book/book_messages.h"
#include "book/book_text.h"
#include "platform/disk_file.h"
#include "platform/message_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

bool Form2::WriteBook(bool backupFirst)
{
    booktext::ClassItems items;
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        items[i].majorName = Text1[i]->text();
        for (int entry = 0; entry < Combo1[i]->count(); ++entry)
            items[i].minorValues << Combo1[i]->itemText(entry);
    }
    QStringList records;
    for (int k = 0; k < qMin(List2->count(), bookfile::kMaxRecords); ++k)
        records << Book.BookLine[bookfile::kItemCount + k];

    const QStringList lines = booktext::bookLines(items, records);
    for (int i = 0; i < bookfile::kItemCount; ++i)
        Book.ClassLine[i] = lines.at(i);
    if (const auto found = booktext::firstUnstorable(booktext::bookFields(items, records))) {
        messages::show(this, booktext::unstorableMessage(*found), bookmessages::saveTitle(), QMessageBox::Warning);
        return false;
    }

    const QString path = QDir::toNativeSeparators(Book.BookPath);
    if (backupFirst) {
        if (const QString reason = bookfile::writeBackup(Book.BookPath); !reason.isEmpty()) {
            messages::show(this,
                           QStringLiteral("%1\nにバックアップを作れませんでした。（%2）\n図鑑は書き換えていません。")
                               .arg(QDir::toNativeSeparators(bookfile::backupPath(Book.BookPath)), reason),
                           bookmessages::saveTitle(), QMessageBox::Warning);
            return false;
        }
    }
    const bool replacing = QFileInfo::exists(Book.BookPath);
    if (QString reason = diskfile::saveAtomically(Book.BookPath, bookfile::encodeLines(lines)); !reason.isEmpty()) {
        // A folder typed into the save dialog is not made: a slip of the
        // keyboard would put the book where nobody looks for it.
        const QString folder = QFileInfo(Book.BookPath).absolutePath();
        if (!QFileInfo(folder).isDir())
            reason = QStringLiteral("フォルダ「%1」がありません").arg(QDir::toNativeSeparators(folder));
        QString text = QStringLiteral("%1\nに図鑑を書き込めませんでした。（%2）").arg(path, reason);
        if (replacing)
            text += QStringLiteral("\n前の図鑑ファイルはそのまま残っています。");
        messages::show(this, text, bookmessages::saveTitle(), QMessageBox::Warning);
        return false;
    }
    return true;
}
