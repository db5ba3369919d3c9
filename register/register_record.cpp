// The action button on the Step 2 screen: registers the taken image as a new
// record (the image copied into the book's folder, the line appended to the
// book file) or writes a corrected record.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_text.h"
#include "platform/folder_pictures.h"
#include "platform/message_box.h"
#include "register/image_store.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("図鑑登録メッセージ");

void tell(QWidget *parent, const QString &text)
{
    messages::show(parent, text, kTitle, QMessageBox::Warning);
}

} // namespace

bool Form2::bookReadyForRecords()
{
    // Text2 can still show the last book's name after the screen was set up
    // again, and a book that could not be read leaves "図鑑を閉じる" showing;
    // a record may only ever go into a book that was read.
    const QString name = Text2->text();
    if (!name.isEmpty() && name != QStringLiteral("図鑑の名前") && Command5->text() != captions::openBook()
        && bookRead)
        return true;
    messages::show(this, QStringLiteral("登録する図鑑を開いてください"), QStringLiteral("図鑑名入力メッセージ"),
                   QMessageBox::Information);
    return false;
}

void Form2::registerRecord()
{
    if (!bookReadyForRecords())
        return;
    const bool isNew = Command3->text() == captions::newRecord();
    const int shown = Label6->text().toInt();
    const bool nothing = isNew ? Text3->text().isEmpty() : shown < 1 || shown > List2->count();
    if (Text7->text().isEmpty() || Text7->text() == QStringLiteral("ファイル名") || nothing) {
        messages::show(this, QStringLiteral("登録するものがありません"), kTitle, QMessageBox::Information);
        return;
    }
    if (!imagestore::isPlainFileName(Text7->text())) {
        tell(this, QStringLiteral("ファイル名「%1」は使えません。フォルダを含まないファイル名にしてください。").arg(Text7->text()));
        return;
    }
    // A correction copies no picture: a file name changed in it must name a
    // picture that is in the book's folder, or the record would lose its own.
    if (!isNew && Text7->text() != booklines::splitRecordLine(Book.BookLine[shown + bookfile::kItemCount - 1])[booklines::kFileName]
        && !QFileInfo(FolderPictures(openBookFolder()).path(Text7->text())).isFile()) {
        tell(this, QStringLiteral("ファイル名「%1」の画像は、図鑑のフォルダ\n%2\nにありません。記録 %3 は書き換えていません。")
                       .arg(Text7->text(), QDir::toNativeSeparators(openBookFolder()))
                       .arg(shown));
        return;
    }
    // The fourteen values of the record line, as the form holds them.
    const auto formValues = [this](int n) {
        QStringList values{QString::number(n), Text4->text(), Text7->text(), Text8->text()};
        for (QComboBox *combo : Combo1)
            values << combo->currentText();
        return values;
    };
    if (const auto found = booktext::firstUnstorable(booktext::recordFields(formValues(shown)))) {
        tell(this, booktext::unstorableMessage(*found));
        return;
    }

    // From the check of the book file to its write, no other window writes.
    const std::unique_ptr<QLockFile> lock = lockBook(kTitle);
    if (!lock)
        return;
    if (!takeInBookChanges()) {
        lock->unlock();
        const QString kept = isNew ? QStringLiteral("新しい記録は画面に残っています。読み直したあと、もう一度「新規登録」を押すと登録します。")
                                   : QStringLiteral("記録 %1 の修正は画面に残っています。読み直したあと、もう一度「修正登録」を押すと書き込みます。")
                                         .arg(shown);
        if (tellBookChanged(kTitle, kept, true))
            rereadBook();
        return;
    }
    const int records = List2->count();
    // A new record goes last, so its number is its position.
    const int n = isNew ? records + 1 : Label6->text().toInt();
    if (isNew && records >= bookfile::kMaxRecords) {
        lock->unlock();
        tell(this, QStringLiteral("この図鑑には、もう記録を登録できません（%1 件まで）。").arg(bookfile::kMaxRecords));
        return;
    }

    if (Text4->text().isEmpty())
        Text4->setText(booklines::kEmptyText);
    if (Text8->text().isEmpty())
        Text8->setText(booklines::kEmptyText);
    Label6->setText(QString::number(n));

    if (isNew) {
        // The image goes into the book's folder first, so that no record ever
        // names an image that is not there. A different file of that name
        // stays; the image then gets a free name, which the record takes. A
        // folder on a USB stick takes no name with a character Windows
        // reserves: the image is stored under that name in full width.
        const QString folder = openBookFolder();
        const imagestore::Plan plan =
            imagestore::plan(Text3->text(), folder, imagestore::storableName(folder, Text7->text()));
        Text7->setText(plan.fileName);
        if (plan.copy) {
            const QString destination = QDir(folder).filePath(plan.fileName);
            if (const QString reason = imagestore::copy(Text3->text(), destination); !reason.isEmpty()) {
                tell(this, QStringLiteral("%1\nを\n%2\nにコピーできませんでした。（%3）\n記録は登録していません。")
                               .arg(QDir::toNativeSeparators(Text3->text()), QDir::toNativeSeparators(destination), reason));
                return;
            }
        }
    }
    const QString line = booklines::buildRecordLine(formValues(n));
    Book.BookLine[n + bookfile::kItemCount - 1] = line;

    if (isNew) {
        List2->addItem(line);
        // A record that is only in memory stays there, and "修正登録" writes
        // the whole book with it; appending now would leave a gap in the file.
        if (bookFileBehind) {
            if (!WriteBook()) {
                Command3->setText(captions::correctRecord());
                return;
            }
        } else if (const QString reason = bookfile::appendLine(Book.BookPath, line); !reason.isEmpty()) {
            bookFileBehind = true;
            Command3->setText(captions::correctRecord());
            tell(this, QStringLiteral("%1\nに記録を書き込めませんでした。（%2）\n記録 %3 は画面に残っています。"
                                      "書き込めるようにしてから「修正登録」を押すと、図鑑全体を書き直します。")
                           .arg(QDir::toNativeSeparators(Book.BookPath), reason)
                           .arg(n));
            return;
        }
    } else {
        List2->item(n - 1)->setText(line);
        if (!WriteBook()) {
            // The corrected record is only in memory: leaving now must ask.
            DirtyFlag = true;
            return;
        }
    }
    noteBookWritten();
    bookFileBehind = false;
    Command3->setText(captions::registered());
    Label18->setText(QStringLiteral("画像の登録が完了しました。"));
    DirtyFlag = false;
    Command3->setEnabled(false);
    List1->setEnabled(true);
}
