// The HTML export: Command101 asks for the file, writes the page of the
// look-up list under the heading line and opens it in the browser.

#include "app/main_window.h"

#include "help/export_page.h"
#include "help/help_panel.h"
#include "lookup/look_up_step.h"
#include "book/cp932.h"
#include "help/html_page.h"
#include "platform/disk_file.h"
#include "platform/folder_pictures.h"
#include "platform/image_box.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"

#include <QLabel>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>

#include <future>

namespace {

const QString kExportTitle = QStringLiteral("HTML書出し");

void tellNotWritten(QWidget *parent, const QString &path, const QString &reason)
{
    messages::show(parent,
                   QStringLiteral("HTMLファイルを書き出せませんでした。\n%1\n%2")
                       .arg(QDir::toNativeSeparators(path), reason),
                   kExportTitle, QMessageBox::Warning);
}

} // namespace

void Form2::Command101_Click()
{
    const ExportPage &page = helpPanel().exportPage();
    if (page.Text101->text().isEmpty()) {
        messages::show(this, QStringLiteral("タイトルを入力してください"), QStringLiteral("タイトル入力メッセージ"),
                       QMessageBox::Information);
        return;
    }
    if (!recordsListedForExport())
        return;
    exportHtml(htmlpage::headingLine(page.Combo101->currentText(), page.Text101->text()));
    HtmlLaunchAllowed = true;
}

bool Form2::recordsListedForExport()
{
    // Only the look-up screen lists records; the list of any other screen counts as empty.
    if (ScreenMode == Screen::LookUp && !lookUpStep->listed().isEmpty())
        return true;
    const auto answer = messages::show(this, QStringLiteral("書き出すデータがありません\n調べる画面を表示しますか"),
                                       QStringLiteral("データ選択メッセージ"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        runGuarded([this] {
            helpPanel().exportPage().Image3->show();
            ShowLookUpScreen();
        });
        HtmlLaunchAllowed = true;
    }
    return false;
}

void Form2::Command102_Click()
{
    helpPanel().exportPage().Text101->clear();
    Label24->clear();
}

void Form2::exportHtml(const QString &heading)
{
    const ExportPage &page = helpPanel().exportPage();
    // Label24 shows the heading while the export runs, as it always has.
    Label24->setText(heading);
    WriteHtmlFile(heading);
    HtmlBody.clear();
    Label24->clear();
    if (!HtmlLaunchAllowed || !page.Option1->isChecked())
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(HtmlPath)))
        messages::show(this,
                       QStringLiteral("ブラウザを起動できませんでした。HTMLファイルはここにあります。\n%1")
                           .arg(QDir::toNativeSeparators(HtmlPath)),
                       kExportTitle, QMessageBox::Information);
}

void Form2::WriteHtmlFile(const QString &heading)
{
    CommonDialog1.CancelError = true;
    CommonDialog1.FileName = helpPanel().exportPage().Text101->text() + QStringLiteral(".html");
    CommonDialog1.DialogTitle = QStringLiteral("HTMLファイルに書き出す");
    CommonDialog1.Filter = QStringLiteral("htmlファイル(*.html;*.htm)|*.html;*.htm");
    if (CommonDialog1.ShowSave(this) == CommonDialog::kCancelError) {
        // A cancelled export opens no browser.
        HtmlLaunchAllowed = false;
        return;
    }
    HtmlPath = CommonDialog1.FileName;
    const QString bookName = Text2->text();
    if (diskfile::anythingAt(HtmlPath)
        && messages::show(this, QStringLiteral("訂正を上書き保存します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                          QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;   // the old page stays, and the browser may show it

    BuildHtmlTables();
    const QString page = htmlpage::page(bookName, heading, HtmlBody);
    // A page that was not written is not shown either: the browser would
    // show an older page as if it were this one.
    const std::optional<QByteArray> bytes = cp932::encodeExactly(page);
    if (!bytes) {
        const QString unencodable = cp932::firstUnencodable(page);
        tellNotWritten(this, HtmlPath,
                       QStringLiteral("「%1」(U+%2) はシフトJISで書けない文字です。")
                           .arg(unencodable)
                           .arg(unencodable.toUcs4().value(0), 4, 16, QLatin1Char('0')));
        HtmlLaunchAllowed = false;
        return;
    }
    const QString error = diskfile::saveAtomically(HtmlPath, *bytes);
    if (!error.isEmpty()) {
        helpPanel().exportPage().showExportStatus({}, {});
        tellNotWritten(this, HtmlPath, error);
        HtmlLaunchAllowed = false;
        return;
    }
    helpPanel().exportPage().showExportStatus(QStringLiteral("HTMLファイル"), HtmlPath);
}

void Form2::BuildHtmlTables()
{
    // The pictures lie in the book's folder, and the page links each by its
    // path from the folder the page is saved in, so that it shows them
    // wherever it is saved. They are measured from their headers, none is
    // loaded: the picture area keeps the picture of the record it shows.
    const QDir pageFolder = QFileInfo(HtmlPath).absoluteDir();
    const QStringList lines = lookUpStep->listed();
    const QStringList listNames = lookUpStep->names();
    const qsizetype count = lines.size();
    QList<htmlpage::Entry> entries;
    QStringList names;
    for (qsizetype k = 0; k < count; ++k) {
        entries.append(htmlpage::fromRecordLine(listNames.at(k), lines.at(k)));
        names.append(entries.constLast().fileName);
    }
    // A picture not found under its own name is the file of that name in
    // another case; the page then links the file as it is named on disk. A
    // link out of the book's folder is neither measured nor linked.
    const QStringList paths = FolderPictures(book.folder()).paths(names);
    const QList<QSize> sizes = picturefile::headerSizes(paths);
    for (qsizetype k = 0; k < count; ++k) {
        htmlpage::Entry &entry = entries[k];
        entry.fileName = paths.at(k).isEmpty() ? QString() : pageFolder.relativeFilePath(paths.at(k));
        entry.pixelSize = sizes.at(k);
    }
    HtmlBody += htmlpage::tables(entries, {majorName(0), majorName(1), majorName(2)});
}
