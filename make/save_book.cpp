// Saving the book made or changed on the Step 1 screen, with a backup copy
// before an existing book file is overwritten. A book saved as a new file in
// another folder takes its records' pictures along.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_messages.h"
#include "make/save_name.h"
#include "register/image_store.h"
#include "platform/back_color.h"
#include "platform/disk_file.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void Form2::setBookToSave(bool toSave)
{
    BookToSave = toSave;
    Command3->setText(toSave ? captions::save() : captions::registered());
}

void Form2::saveBook()
{
    const QString name = Text2->text();
    if (captions::namesNoBook(name)) {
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
    const QString path = savename::withBookExtension(CommonDialog1.FileName);
    // Over the book this window read, another program's change is never
    // written over: that book must still be as it was read, or have only
    // gained records (which the save keeps). A book that was not read here is
    // replaced as the person confirms.
    const bookstamp::Stamp &read = book.stamp();
    const bool sameBook = read.known() && QFileInfo(read.path).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
    const QString kept = QStringLiteral("この画面の分類は保存していません。別の名前で保存すれば残せます。");
    if (diskfile::anythingAt(path)) {
        if (messages::show(this, QStringLiteral("上書き保存します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        book.moveTo(path);
        const BookSession::Lock lock = lockBook(bookmessages::saveTitle());
        if (!lock.mayWrite())
            return;
        if (sameBook && takeInBookChanges() == BookSession::Changed::Other) {
            lock.release();
            tellBookChanged(bookmessages::saveTitle(), kept, false);
            return;
        }
        // The Step 1 screen edits the classification items only: a book saved
        // over an existing file keeps the records that file holds, also when
        // the screen was set up again since the book was opened (which empties
        // the record list).
        const bool written = ReloadRecordLines(QStringLiteral("記録を読めないため、上書きしません。")) && WriteBook(true);
        lock.release();
        if (!written)
            return;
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
    if (BookToSave) {
        const QString recordsFolder = book.recordsFolder();
        book.moveTo(path);
        if (!carryRecordPictures(recordsFolder) || !WriteBook())
            return;
        DirtyFlag = false;
    }
    setBookToSave(false);
    colors::setBackColor(Command3, colors::buttonFace());
    Label18->setText(QStringLiteral("画像の登録が完了しました。"));
    colors::setBackColor(Command4, colors::kNextButton);
    Text2->clear();
}

bool Form2::carryRecordPictures(const QString &fromFolder)
{
    const QString toFolder = book.folder();
    if (fromFolder.isEmpty() || QFileInfo(fromFolder).canonicalFilePath() == QFileInfo(toFolder).canonicalFilePath())
        return true;
    const QStringList records = book.records().mid(0, bookfile::kMaxRecords);
    const imagestore::Carried carried = imagestore::carryPictures(fromFolder, toFolder, records);
    if (!carried.failedPicture.isEmpty()) {
        messages::show(this,
                       QStringLiteral("%1\nを%2\nにコピーできませんでした。（%3）\n図鑑は保存していません。")
                           .arg(QDir::toNativeSeparators(carried.failedPicture), QDir::toNativeSeparators(toFolder),
                                carried.reason),
                       bookmessages::saveTitle(), QMessageBox::Warning);
        return false;
    }
    book.picturesTaken(carried.records);
    showRecordList();
    return true;
}
