// Opening a book: the open dialog, reading the file into the book in memory
// and filling the Step 1 controls and the record list.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "platform/back_color.h"
#include "platform/message_box.h"
#include "platform/sample_folder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

namespace {

const QString kBookFilter = QStringLiteral("図鑑ファイル(*.tvx)|*.tvx|");

// outcome, when given, says what the failure stops, on a line of its own.
void tellCannotRead(QWidget *parent, const QString &path, const bookfile::ReadResult &read,
                    const QString &outcome = {})
{
    QString text = QDir::toNativeSeparators(path) + u'\n' + bookfile::readFailureText(read);
    if (!outcome.isEmpty())
        text += u'\n' + outcome;
    messages::show(parent, text, QStringLiteral("図鑑選択メッセージ"), QMessageBox::Warning);
}

// What opening a file that cannot be opened as a book tells: a book of too
// many lines is not opened at all.
void tellNotOpened(QWidget *parent, const QString &path, const bookfile::ReadResult &read)
{
    tellCannotRead(parent, path, read,
                   read.status == bookfile::ReadResult::Status::TooManyLines ? QStringLiteral("開きません。")
                                                                             : QString());
}

// Registering writes into the book's folder, and the sample's belongs to the
// program (in a source tree, to the project). Its path in a copy of the
// sample's folder among the person's documents: the copy made before, or a
// new one, as the person chooses, when it could be made; otherwise empty.
QString ownCopyOfTheSample(QWidget *parent, const QString &sampleFolder, const QString &path)
{
    const QString documents = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QStringLiteral("図鑑"));
    const QString copy = samplefolder::freeFolder(documents, QFileInfo(sampleFolder).fileName());
    const QString title = QStringLiteral("図鑑選択メッセージ");
    const QString intro = QStringLiteral("これはプログラムについている見本の図鑑なので、そのままでは登録に使えません。\n");
    // A copy made before holds the person's own birds: it comes first, and
    // a new copy is still offered beside it.
    if (const QString earlier = samplefolder::latestCopy(documents, QFileInfo(sampleFolder).fileName(),
                                                         QFileInfo(path).fileName());
        !earlier.isEmpty()) {
        const QMessageBox::StandardButton answer = messages::show(
            parent,
            intro
                + QStringLiteral("前にコピーした図鑑\n%1\nを開きますか？\n"
                                 "新しくコピーするときは、見本のフォルダーを\n%2\nにコピーして、コピーを開きます。")
                      .arg(QDir::toNativeSeparators(earlier), QDir::toNativeSeparators(copy)),
            title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            {{QMessageBox::Yes, QStringLiteral("前にコピーした図鑑を開く")},
             {QMessageBox::No, QStringLiteral("新しくコピーする")},
             {QMessageBox::Cancel, QStringLiteral("キャンセル")}});
        if (answer == QMessageBox::Yes)
            return earlier;
        if (answer != QMessageBox::No)
            return {};
    } else if (messages::show(parent,
                              intro
                                  + QStringLiteral("見本のフォルダーを\n%1\nにコピーして、コピーを開きますか？")
                                        .arg(QDir::toNativeSeparators(copy)),
                              title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        return {};
    }
    if (const QString reason = samplefolder::copyFolder(sampleFolder, copy); !reason.isEmpty()) {
        messages::show(parent,
                       QStringLiteral("%1\nに見本をコピーできませんでした。（%2）").arg(QDir::toNativeSeparators(copy), reason),
                       title, QMessageBox::Warning);
        return {};
    }
    return QDir(copy).filePath(QFileInfo(path).fileName());
}

} // namespace

QString Form2::chooseBookFile()
{
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = QStringLiteral("図鑑を選ぶ");
    CommonDialog1.Filter = kBookFilter;
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = CommonDialog::kFileMustExist;
    CommonDialog1.ShowOpen(this);
    QString path = CommonDialog1.FileName;
    const QString sample = CommonDialog1.SampleFolder;
    if (CommonDialog1.chosen() && ScreenMode == Screen::Register && !sample.isEmpty()
        && QFileInfo(path).canonicalPath() == sample) {
        path = ownCopyOfTheSample(this, sample, path);
        if (!path.isEmpty())
            BookFolder = QFileInfo(path).absolutePath();
    }
    return path;
}

void Form2::OpenBook(const QString &given)
{
    BookOpen = true;
    QString path = given;
    if (given.isEmpty()) {
        path = chooseBookFile();
    } else {
        // As if chosen in the dialog: the next dialog starts in its folder.
        CommonDialog1.FileName = path;
        BookFolder = QFileInfo(path).absolutePath();
    }
    if (path.isEmpty()) {
        // No book is open any more: nothing may be read again or written.
        book.close();
        setBookButton(false);
        colors::setBackColor(Command5, colors::kNextButton);
        return;
    }
    const bookfile::ReadResult read = book.open(path);
    if (read.status == bookfile::ReadResult::Status::TooManyLines) {
        // Lines past the limit would be lost on the next save: the book is
        // not opened and the window stays as it was.
        tellNotOpened(this, path, read);
        return;
    }
    if (read.status != bookfile::ReadResult::Status::Ok) {
        tellNotOpened(this, path, read);
        setBookButton(true);
        return;
    }

    showBook();
    // The sieve's reset lists records in List1, which on the other screens
    // holds the pictures waiting to be registered.
    if (ScreenMode == Screen::LookUp)
        Command10->show();
    Text2->setText(book.name());
    setShownRecord(book.recordsWhenOpened());
    setBookButton(true);
    rememberBook(path);

    if (read.firstInvalidLine >= 0)
        messages::show(this,
                       QStringLiteral("%1\n%2 行目に、図鑑の文字コード（シフトJIS）では読めないバイトがあります。"
                                      "読めない文字は「\uFFFD」と表示されます。この行を直さないかぎり、図鑑全体の保存はできません。")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(read.firstInvalidLine + 1),
                       QStringLiteral("図鑑選択メッセージ"), QMessageBox::Warning);
}

void Form2::OpenGivenBook(const QString &path)
{
    // A file that cannot be opened as a book is told about on the start
    // screen: read here first, and again by OpenBook, as a choice in the
    // dialog would be.
    if (const bookfile::ReadResult read = bookfile::read(path); read.status != bookfile::ReadResult::Status::Ok) {
        tellNotOpened(this, path, read);
        return;
    }
    Command6_Click(2);     // 図鑑で調べる
    Command5_Click(path);  // 図鑑を開く, the file standing for the dialog's choice
    Command4_Click();      // 全ての画像の表示
}

void Form2::showBook()
{
    for (QComboBox *combo : Combo1)
        combo->clear();
    Label20->setText(QString::number(book.recordsWhenOpened()));
    showRecordList();
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        const booklines::ClassLineParts parts = booklines::splitClassLine(book.classLines().at(i));
        // A line without a comma names no item: the box keeps its text.
        if (parts.hasComma)
            Text1[i]->setText(parts.majorName);
        MajorName[i] = parts.hasComma ? parts.majorName : Text1[i]->text();
        LoadMinorValues(i);
    }
}

void Form2::showRecordList()
{
    List2->clear();
    // In one go: item by item, a list updates its view for every item.
    List2->addItems(book.records());
}

void Form2::rereadBook()
{
    const bookfile::ReadResult read = book.reread();
    if (read.status != bookfile::ReadResult::Status::Ok) {
        tellCannotRead(this, book.path(), read);
        return;
    }
    showBook();
}

void Form2::LoadMinorValues(int index)
{
    // Filling an empty list makes its first value the box's text; the text
    // must stay what it was, or every box would look picked.
    QComboBox *combo = Combo1[index];
    const QString chosen = combo->currentText();
    combo->addItems(booklines::splitMinorValues(booklines::splitClassLine(book.classLines().at(index)).minorPart));
    combo->setEditText(chosen);
}

bool Form2::ReloadRecordLines(const QString &outcome)
{
    const bookfile::ReadResult read = book.takeRecordsOf(book.path());
    if (read.status != bookfile::ReadResult::Status::Ok) {
        // The records read before stay, so the book can still be looked up.
        tellCannotRead(this, book.path(), read, outcome);
        return false;
    }
    showRecordList();
    return true;
}
