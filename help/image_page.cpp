// The image page of the help panel: a picture pasted from the clipboard is
// shown there, saved as a BMP file that waits in the Step 2 list like a
// dropped file, or cleared. Its commands open with the right mouse button.

#include "app/main_window.h"

#include "help/help_panel.h"
#include "help/image_page_view.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/picture_file.h"
#include "platform/replace_question.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>

namespace {

// What the page writes: a JPEG or a Windows bitmap, by the name's ending.
const QString kPictureFilter = QStringLiteral("画像ファイル(*.jpg)|*.jpg|画像ファイル　(*.bmp)|*.bmp");
const QString kSaveTitle = QStringLiteral("画像の保存");
const QString kPasteTitle = QStringLiteral("画像の貼り付け");

} // namespace

void Form2::Image9_MouseDown(Qt::MouseButton button, const QPoint &globalPosition)
{
    if (button == Qt::RightButton)
        MyPopMe->popup(globalPosition);
}

void Form2::cop_Click()
{
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (!pasted.isNull()) {
        helpPanel().imagePage().Picture2->setPicture(pasted);
        return;
    }
    // Files copied in the file manager are a list of their addresses: they
    // wait in the Step 2 list, as a saved picture does.
    const QStringList files = copiedImageFiles();
    if (files.isEmpty()) {
        messages::show(this, QStringLiteral("貼り付けられる画像がありません。画像か、画像ファイルをコピーしてください。"),
                       kPasteTitle, QMessageBox::Information);
        return;
    }
    if (ScreenMode == Screen::Register) {
        List1->addItems(files);
        return;
    }
    runGuarded([this, files] {
        ShowRegisterScreen();
        List1->addItems(files);
    });
}

void Form2::gh_Click()
{
    // Setting up the Step 2 screen empties the lists and the classification
    // choices, so unsaved changes are asked about first.
    runGuarded([this] {
        ShowRegisterScreen();
        const PictureBox *Picture2 = helpPanel().imagePage().Picture2;
        if (!Picture2->hasPicture()) {
            messages::show(this, QStringLiteral("保存する画像がありません。"), kSaveTitle, QMessageBox::Information);
            return;
        }
        CommonDialog1.DialogTitle = kSaveTitle;
        CommonDialog1.Filter = kPictureFilter;
        // Never propose the book file the dialog was last used for.
        CommonDialog1.FileName.clear();
        CommonDialog1.CancelError = true;
        if (CommonDialog1.ShowSave(this) == CommonDialog::kCancelError)
            return;
        const QString path = picturefile::savedPictureName(CommonDialog1.FileName);
        if (!agreesToReplace(this, path))
            return;
        const QString failure = picturefile::writePicture(Picture2->picture(), path);
        if (!failure.isEmpty()) {
            messages::show(this, QStringLiteral("画像を保存できませんでした。\n%1\n%2").arg(path, failure), kSaveTitle,
                           QMessageBox::Critical);
            return;
        }
        List1->addItem(path);
    });
}

void Form2::gcr_Click()
{
    helpPanel().imagePage().clearPicture();
}
