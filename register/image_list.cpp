// The list of dropped image files on the Step 2 screen (the record names on
// the Step 3 screen): dropping, clicking and, in list edit mode, removing.

#include "app/main_window.h"

#include "lookup/look_up_step.h"
#include "platform/back_color.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "register/dropped_files.h"
#include "register/register_step.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSysInfo>
#include <QPushButton>

// This is the one path for dropped, chosen and pasted files. It acts only on the Register screen
// and only while a book is open. The form is reset before the empty check, so an empty drop still
// clears it. Paths without an image ending are skipped without a message, so dropping only
// non-image files leaves List1 unchanged.
void Form2::List1_OLEDragDrop(const QStringList &files)
{
    if (ScreenMode != Screen::Register)
        return;
    if (!BookButtonCloses) {
        messages::show(this, QStringLiteral("登録する図鑑を開いてください"), QStringLiteral("メッセージ"),
                       QMessageBox::Information);
        return;
    }
    // The form holds no image any more, so none can be registered by mistake.
    Picture1->clearPicture();
    // With no files, picturesDropped keeps the previous kind of press. With files, the next press
    // registers a new record.
    registerStep->picturesDropped(!files.isEmpty());
    for (QLineEdit *box : {Text7, Text8, Text4})
        colors::setBackColor(box, colors::kGreen);
    greenItemValues();
    if (files.isEmpty())
        return;
    for (const QString &path : files)
        if (droppedfiles::hasImageEnding(path))
            List1->addItem(path);
    Label18->setText(QStringLiteral("リストから登録する画像をクリックしてください。"));
}

void Form2::AddPictures_Click()
{
    if (!BookButtonCloses) {
        messages::show(this, QStringLiteral("登録する図鑑を開いてください"), QStringLiteral("メッセージ"),
                       QMessageBox::Information);
        return;
    }
    // The filter lists each ending in both lower and upper case, so files of either case show in
    // the dialog.
    CommonDialog1.DialogTitle = QStringLiteral("登録する画像を選ぶ");
    CommonDialog1.Filter = QStringLiteral(
        "画像ファイル(*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.webp;*.heic;*.heif)|"
        "*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.webp;*.heic;*.heif;*.JPG;*.JPEG;*.GIF;*.BMP;*.PNG;*.WEBP;*.HEIC;*.HEIF");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.FileName.clear();
    // With multiple selection, several files reach List1 at once. They take the same path as a
    // drop, so they get the same checks.
    CommonDialog1.Flags = CommonDialog::kFileMustExist | CommonDialog::kAllowMultiSelect;
    CommonDialog1.CancelError = false;
    CommonDialog1.ShowOpen(this);
    // A cancelled dialog adds nothing.
    if (CommonDialog1.chosen())
        List1_OLEDragDrop(CommonDialog1.FileNames);
}

QStringList Form2::copiedImageFiles()
{
    // The clipboard may hold no data at all. The host name is passed to localFiles as the drop
    // handler passes it, so pasted URLs and dropped URLs are read alike.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QStringList files;
    if (copied && copied->hasUrls())
        for (const QString &path : droppedfiles::localFiles(copied->urls(), QSysInfo::machineHostName()))
            if (droppedfiles::hasImageEnding(path))
                files << path;
    return files;
}

void Form2::List1_Paste()
{
    if (ScreenMode != Screen::Register)
        return;
    const QStringList files = copiedImageFiles();
    if (files.isEmpty()) {
        messages::show(this,
                       QStringLiteral("貼り付けられる画像ファイルがありません。"
                                      "ファイルマネージャーで画像ファイル（.jpg .gif .bmp .png .webp .heic）をコピーしてください。"),
                       QStringLiteral("画像の貼り付け"), QMessageBox::Information);
        return;
    }
    List1_OLEDragDrop(files);
}

// With LEOFF checked a click opens the entry; unchecked, it removes the entry.
void Form2::List1_Click(int index)
{
    if (LEOFF->isChecked())
        OpenListEntry(index);
    else
        RemoveListEntry(index);
}

void Form2::RemoveListEntry(int index)
{
    // On the Step 2 screen only the dropped file goes; on the Step 3 screen
    // the step drops the listed record.
    if (ScreenMode == Screen::LookUp)
        lookUpStep->removeEntry(index);
    else
        delete List1->takeItem(index);
    // The count caption is taken from List1's count after either branch.
    Label21->setText(bookfile::dataCountCaption(List1->count()));
}
