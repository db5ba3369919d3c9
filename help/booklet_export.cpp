// The booklet PDF: Command103 writes the records of the look-up list, in
// its order, four to an A4 page, into a file chosen in a save dialog of its
// own. The file is replaced whole or not at all.

#include "app/main_window.h"

#include "help/export_page.h"
#include "help/help_panel.h"
#include "lookup/look_up_step.h"
#include "help/booklet_pdf.h"
#include "platform/disk_file.h"
#include "platform/folder_pictures.h"
#include "platform/image_box.h"
#include "platform/message_box.h"
#include "platform/replace_question.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>

#include <algorithm>

namespace {

const QString kBookletTitle = QStringLiteral("PDF書出し");
// A short booklet is written before a progress dialog would be read.
constexpr int kProgressAfterMs = 500;

void tellBookletNotWritten(QWidget *parent, const QString &path, const QString &reason)
{
    messages::show(parent,
                   QStringLiteral("PDFファイルを書き出せませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                   kBookletTitle, QMessageBox::Warning);
}

} // namespace

void Form2::Command103_Click()
{
    ExportPage &page = helpPanel().exportPage();
    if (!recordsListedForExport())
        return;
    booklet::Booklet book;
    book.bookName = Text2->text();
    book.title = page.Text101->text().isEmpty() ? book.bookName : page.Text101->text();
    book.notFound = Image5->picture();

    QString folder = this->book.folder();
    CommonDialog dialog(folder);
    dialog.DialogTitle = QStringLiteral("PDF に書き出す");
    dialog.Filter = QStringLiteral("PDF ファイル(*.pdf)|*.pdf");
    dialog.FileName = book.title + QStringLiteral(".pdf");
    dialog.ShowSave(this);
    if (!dialog.chosen() || !agreesToReplace(this, dialog.FileName))
        return;
    const QString path = dialog.FileName;

    booklet::ItemNames itemNames;
    for (int i = 0; i < booklet::kItems; ++i)
        itemNames[i] = majorName(i);
    FolderPictures pictures(this->book.folder());
    for (const QString &line : lookUpStep->listed())
        book.entries << booklet::fromRecordLine(line, itemNames, pictures);

    diskfile::ReplacingFile file(path);
    if (!file.open()) {
        tellBookletNotWritten(this, path, file.errorString());
        return;
    }
    QProgressDialog progress(QStringLiteral("PDFファイルを書き出しています…"), QStringLiteral("キャンセル"), 0,
                             book.entries.size(), this);
    progress.setWindowTitle(kBookletTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    const booklet::Outcome outcome = booklet::write(file.device(), book, [&progress](int done) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    // A cancelled booklet is dropped with the unfinished file; the old one stays.
    if (outcome == booklet::Outcome::Cancelled)
        return;
    page.showExportStatus({}, {});
    if (outcome == booklet::Outcome::Failed)
        tellBookletNotWritten(this, path, QStringLiteral("PDF を作れません"));
    else if (!file.commit())
        tellBookletNotWritten(this, path, file.errorString());
    else
        page.showExportStatus(QStringLiteral("PDFファイル"), path);
}
