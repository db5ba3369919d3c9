#include "register/register_step.h"

#include "app/main_window.h"
#include "app/state_captions.h"
#include "book/book_session.h"
#include "book/book_text.h"
#include "platform/message_box.h"
#include "register/image_store.h"
#include "register/picture_convert.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QString kTitle = QStringLiteral("図鑑登録メッセージ");

void tell(QWidget *parent, const QString &text)
{
    messages::show(parent, text, kTitle, QMessageBox::Warning);
}

QString captionOf(RegisterStep::Press press)
{
    switch (press) {
    case RegisterStep::Press::Register: return QStringLiteral("登録");
    case RegisterStep::Press::New: return captions::newRecord();
    case RegisterStep::Press::Correct: return captions::correctRecord();
    case RegisterStep::Press::Done: return captions::registered();
    }
    return {};
}

void setTextOf(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

RegisterStep::RegisterStep(Form2 &window, BookSession &book)
    : QObject(&window), m_window(window), m_book(book)
{
    connectEdits();
}

void RegisterStep::connectEdits()
{
    // Only what the person types or pastes comes back into the state, in the
    // form the box keeps it in; a box written by the program changes nothing.
    const auto follow = [this](QLineEdit *box, QString Entry::*field) {
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            if (m_window.ScreenMode != Form2::Screen::Register)
                return;
            m_entry.*field = booktext::storableValue(text);
            correctAfterRegistering();
        });
    };
    follow(m_window.Text4, &Entry::comment);
    follow(m_window.Text7, &Entry::fileName);
    follow(m_window.Text8, &Entry::name);
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        connect(m_window.Combo1[i]->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (m_window.ScreenMode != Form2::Screen::Register)
                return;
            m_entry.values[i] = booktext::storableValue(text);
            correctAfterRegistering();
        });
    }
}

void RegisterStep::writeForm()
{
    Form2 &w = m_window;
    setTextOf(w.Text3, m_entry.takenPicture);
    setTextOf(w.Text4, m_entry.comment);
    setTextOf(w.Text7, m_entry.fileName);
    setTextOf(w.Text8, m_entry.name);
    for (int i = 0; i < bookfile::kItemCount; ++i)
        if (w.Combo1[i]->currentText() != m_entry.values[i])
            w.Combo1[i]->setEditText(m_entry.values[i]);
    w.Label6->setText(QString::number(m_entry.record));
    w.Command3->setText(captionOf(m_entry.press));
    w.Command3->setEnabled(m_entry.pressable);
    if (m_entry.press == Press::Correct && m_entry.record >= 1) {
        const QSignalBlocker quiet(w.GoToRecord);
        w.GoToRecord->setValue(m_entry.record);
    }
    w.colourItemValues();
}

void RegisterStep::setUp()
{
    m_entry = {};
    writeForm();
}

void RegisterStep::bookOpened()
{
    m_entry.press = Press::Correct;
    m_entry.record = m_book.recordsWhenOpened();
    m_entry.values = {};
    writeForm();
}

void RegisterStep::picturesDropped(bool carriedFiles)
{
    // The form is emptied, and what a press would write with it: until a
    // picture is chosen from the list, a press registers nothing. Files
    // dropped make the next press a new record's.
    Entry waiting;
    waiting.press = carriedFiles ? Press::New : m_entry.press;
    waiting.pressable = m_entry.pressable;
    waiting.record = m_entry.record;
    m_entry = waiting;
    writeForm();
}

void RegisterStep::take(const QString &path, const QString &fileName)
{
    m_entry.takenPicture = path;
    m_entry.fileName = fileName;
    m_entry.name.clear();
    m_entry.press = Press::New;
    m_entry.pressable = true;
    // A new record always goes last, so its number is the number of records
    // plus one, whatever was browsed or cancelled before.
    m_entry.record = m_book.nextRecordNumber();
    writeForm();
}

void RegisterStep::showRecord(int number)
{
    const booklines::RecordFields field = booklines::splitRecordLine(m_book.record(number));
    m_entry.takenPicture.clear();
    m_entry.comment = field[booklines::kComment];
    m_entry.fileName = field[booklines::kFileName];
    m_entry.name = field[booklines::kName];
    for (int i = 0; i < bookfile::kItemCount; ++i)
        m_entry.values[i] = field[booklines::kFirstValue + i];
    m_entry.record = number;
    m_entry.press = Press::Correct;
    m_entry.pressable = true;
    writeForm();
}

void RegisterStep::cancel()
{
    m_entry.takenPicture.clear();
    m_entry.fileName.clear();
    m_entry.press = Press::Correct;
    m_entry.pressable = false;
    m_entry.record -= 1;
    writeForm();
}

void RegisterStep::valuePicked(int index, const QString &value)
{
    m_entry.values[index] = value;
    correctAfterRegistering();
}

void RegisterStep::correctAfterRegistering()
{
    // After 登録完了 the form still shows the record just written: a change
    // the person makes to it is a correction of that record, to be stored at
    // once with 修正登録.
    if (m_entry.press != Press::Done)
        return;
    m_entry.press = Press::Correct;
    m_entry.pressable = true;
    writeForm();
}

bool RegisterStep::bookReady()
{
    // A record may only ever go into a book that was read.
    if (m_book.isRead())
        return true;
    messages::show(&m_window, QStringLiteral("登録する図鑑を開いてください"), QStringLiteral("図鑑名入力メッセージ"),
                   QMessageBox::Information);
    return false;
}

QStringList RegisterStep::lineValues(int number) const
{
    QStringList values{QString::number(number), m_entry.comment, m_entry.fileName, m_entry.name};
    for (const QString &value : m_entry.values)
        values << value;
    return values;
}

void RegisterStep::bookChangedElsewhere()
{
    const int shown = m_entry.record;
    QString kept = m_entry.press == Press::New
        ? QStringLiteral("新しい記録は画面に残っています。読み直したあと、もう一度「新規登録」を押すと登録します。")
        : QStringLiteral("記録 %1 の修正は画面に残っています。読み直したあと、もう一度「修正登録」を押すと書き込みます。")
              .arg(shown);
    const QString onDisk = m_entry.press == Press::Correct ? m_book.recordOnDisk(shown) : QString();
    if (!onDisk.isEmpty() && onDisk != m_book.record(shown))
        kept += QStringLiteral("\n記録 %1 そのものも、ほかのウィンドウで変更されています。"
                               "もう一度「修正登録」を押すと、その変更の上に画面の内容を書き込みます。")
                    .arg(shown);
    if (!m_window.tellBookChanged(kTitle, kept, true))
        return;
    m_window.rereadBook();
    if (m_entry.press == Press::New)
        m_entry.record = m_book.nextRecordNumber();
    writeForm();
}

void RegisterStep::registerRecord()
{
    if (!bookReady())
        return;
    const bool isNew = m_entry.press == Press::New;
    const bool nothing = isNew ? m_entry.takenPicture.isEmpty()
                               : m_entry.press != Press::Correct || m_entry.record < 1
                                     || m_entry.record > m_book.recordCount();
    if (m_entry.fileName.isEmpty() || nothing) {
        messages::show(&m_window, QStringLiteral("登録するものがありません"), kTitle, QMessageBox::Information);
        return;
    }
    if (!imagestore::isPlainFileName(m_entry.fileName)) {
        tell(&m_window,
             QStringLiteral("ファイル名「%1」は使えません。フォルダを含まないファイル名にしてください。").arg(m_entry.fileName));
        return;
    }
    const QString folder = m_book.folder();
    // A correction copies no picture: a file name changed in it must name a
    // picture that is in the book's folder, or the record would lose its own.
    if (!isNew
        && m_entry.fileName != booklines::recordValue(m_book.record(m_entry.record), booklines::kFileName)
        && !QFileInfo(m_book.picturePath(m_entry.fileName)).isFile()) {
        tell(&m_window,
             QStringLiteral("ファイル名「%1」の画像は、図鑑のフォルダ\n%2\nにありません。記録 %3 は書き換えていません。")
                 .arg(m_entry.fileName, QDir::toNativeSeparators(folder))
                 .arg(m_entry.record));
        return;
    }
    if (const auto found = booktext::firstUnstorable(booktext::recordFields(lineValues(m_entry.record)))) {
        tell(&m_window, booktext::unstorableMessage(*found));
        return;
    }

    // From the check of the book file to its write, no other window writes.
    const BookSession::Lock lock = m_window.lockBook(kTitle);
    if (!lock.mayWrite())
        return;
    const int recordsBefore = m_book.recordCount();
    const int known = m_book.stamp().records;
    const BookSession::Changed changed = m_window.takeInBookChanges();
    if (changed == BookSession::Changed::Other) {
        lock.release();
        bookChangedElsewhere();
        return;
    }
    if (changed == BookSession::Changed::RecordsAppended) {
        const int appended = m_book.recordCount() - recordsBefore;
        if (isNew)
            m_entry.record = m_book.nextRecordNumber();
        else if (m_entry.record > known)
            m_entry.record += appended;
    }
    if (isNew && m_book.isFull()) {
        lock.release();
        writeForm();
        tell(&m_window, QStringLiteral("この図鑑には、もう記録を登録できません（%1 件まで）。").arg(bookfile::kMaxRecords));
        return;
    }

    if (m_entry.comment.isEmpty())
        m_entry.comment = booklines::kEmptyText;
    if (m_entry.name.isEmpty())
        m_entry.name = booklines::kEmptyText;
    const int n = m_entry.record;

    // What the line after the registration adds: a picture the book's
    // readers would not know is stored as a JPEG copy, once, without a question.
    QString storedAs;
    if (isNew && pictureconvert::storedAsJpeg(m_entry.takenPicture)) {
        const QString original = QFileInfo(m_entry.takenPicture).fileName();
        const pictureconvert::Stored jpeg = pictureconvert::storeAsJpeg(
            m_entry.takenPicture, folder, imagestore::storableName(folder, pictureconvert::jpegName(m_entry.fileName)));
        if (!jpeg.reason.isEmpty()) {
            lock.release();
            tell(&m_window, QStringLiteral("%1\nを JPEG にして\n%2\nに保存できませんでした。（%3）\n記録は登録していません。")
                                .arg(QDir::toNativeSeparators(m_entry.takenPicture), QDir::toNativeSeparators(folder),
                                     jpeg.reason));
            return;
        }
        m_entry.fileName = jpeg.fileName;
        writeForm();
        storedAs = QStringLiteral("（%1 は JPEG にして %2 として保存しました）").arg(original, jpeg.fileName);
    } else if (isNew) {
        // The image goes into the book's folder first, so that no record ever
        // names an image that is not there. A different file of that name
        // stays; the image then gets a free name, which the record takes. A
        // folder on a USB stick takes no name with a character Windows
        // reserves: the image is stored under that name in full width.
        const imagestore::Plan plan =
            imagestore::plan(m_entry.takenPicture, folder, imagestore::storableName(folder, m_entry.fileName));
        m_entry.fileName = plan.fileName;
        writeForm();
        if (plan.copy) {
            const QString destination = QDir(folder).filePath(plan.fileName);
            if (const QString reason = imagestore::copy(m_entry.takenPicture, destination); !reason.isEmpty()) {
                lock.release();
                tell(&m_window,
                     QStringLiteral("%1\nを\n%2\nにコピーできませんでした。（%3）\n記録は登録していません。")
                         .arg(QDir::toNativeSeparators(m_entry.takenPicture), QDir::toNativeSeparators(destination),
                              reason));
                return;
            }
        }
    }
    const QString line = booklines::buildRecordLine(lineValues(n));
    const BookSession::Written written = isNew ? m_book.addRecord(line) : m_book.correctRecord(n, line);
    m_window.showRecordList();
    lock.release();
    if (!written.ok()) {
        // The record is only in memory: a press on 修正登録 writes the whole
        // book with it, and leaving now must ask.
        m_entry.press = Press::Correct;
        m_entry.takenPicture.clear();
        writeForm();
        if (isNew && !written.wholeBook)
            tell(&m_window,
                 QStringLiteral("%1\nに記録を書き込めませんでした。（%2）\n記録 %3 は画面に残っています。"
                                "書き込めるようにしてから「修正登録」を押すと、図鑑全体を書き直します。")
                     .arg(QDir::toNativeSeparators(m_book.path()), written.reason)
                     .arg(n));
        else
            m_window.tellBookNotWritten(written);
        if (!isNew)
            m_window.DirtyFlag = true;
        return;
    }
    m_entry.takenPicture.clear();
    m_entry.press = Press::Done;
    m_entry.pressable = false;
    writeForm();
    m_window.Label18->setText(QStringLiteral("画像の登録が完了しました。") + storedAs);
    m_window.DirtyFlag = false;
    m_window.List1->setEnabled(true);
}
