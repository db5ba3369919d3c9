// Saving the book made or changed on the Step 1 screen, with a backup copy
// before an existing book file is overwritten.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_messages.h"
#include "make/save_name.h"
#include "platform/back_color.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>

void Form2::saveBook()
{
    const QString name = Text2->text();
    if (name.isEmpty() || name == QStringLiteral("図鑑の名前")) {
        messages::show(this, QStringLiteral("図鑑の名前を入力してください"), QStringLiteral("図鑑名入力メッセージ"),
                       QMessageBox::Information);
        Text2->setFocus();
        colors::setBackColor(Text2, colors::kNameMissing);
        Text2->clear();
        return;
    }

    CommonDialog1.FileName = savename::proposedPath(BookFolder, name);
    CommonDialog1.DialogTitle = QStringLiteral("図鑑の保管場所");
    CommonDialog1.Filter = QStringLiteral("図鑑ファイル(*.tvx)|*.tvx|");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = CommonDialog::kFileMustExist;
    CommonDialog1.ShowSave(this);
    if (!CommonDialog1.chosen())
        return;
    Book.BookPath = savename::withBookExtension(CommonDialog1.FileName);
    // Over the book this window read, another program's change is never
    // written over: that book must still be as it was read, or have only
    // gained records (which the save keeps). A book that was not read here is
    // replaced as the person confirms.
    const bool sameBook = bookOnDisk.known()
        && QFileInfo(bookOnDisk.path).absoluteFilePath() == QFileInfo(Book.BookPath).absoluteFilePath();
    const QString kept = QStringLiteral("この画面の分類は保存していません。別の名前で保存すれば残せます。");
    if (QFileInfo::exists(Book.BookPath)) {
        if (messages::show(this, QStringLiteral("上書き保存します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        const std::unique_ptr<QLockFile> lock = lockBook(bookmessages::saveTitle());
        if (!lock)
            return;
        if (sameBook && !takeInBookChanges()) {
            lock->unlock();
            tellBookChanged(bookmessages::saveTitle(), kept, false);
            return;
        }
        // The Step 1 screen edits the classification items only: a book saved
        // over an existing file keeps the records that file holds, also when
        // the screen was set up again since the book was opened (which empties
        // the record list).
        if (!ReloadRecordLines(QStringLiteral("記録を読めないため、上書きしません。")) || !WriteBook(true))
            return;
        noteBookWritten();
        DirtyFlag = false;
        messages::show(this, QStringLiteral("バックアップを作成しました"), QStringLiteral("確認メッセージ"),
                       QMessageBox::Information);
        return;
    }
    if (sameBook) {
        // The book this window read is gone: another program deleted or moved it.
        tellBookChanged(bookmessages::saveTitle(), kept, false);
        return;
    }
    if (Command3->text() == captions::save()) {
        if (!WriteBook())
            return;
        noteBookWritten();
        DirtyFlag = false;
    }
    Command3->setText(captions::registered());
    colors::setBackColor(Command3, colors::buttonFace());
    Label18->setText(QStringLiteral("画像の登録が完了しました。"));
    colors::setBackColor(Command4, colors::kNextButton);
    Text2->clear();
}
