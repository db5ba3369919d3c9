// Taking a dropped image into the entry form of the Step 2 screen: its
// picture, its file name and the number the new record will get.

#include "app/main_window.h"

#include "register/register_step.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// In the LookUp screen a click only shows the listed record. In the Register screen a picture is
// taken only when a book is open and the picture has loaded. If the load fails, the entry stays in
// the list, so it can be tried again or removed.
void Form2::OpenListEntry(int index)
{
    if (ScreenMode == Screen::LookUp) {
        showListedRecord(index);
        return;
    }
    if (ScreenMode != Screen::Register)
        return;
    if (!registerStep->bookReady())
        return;
    if (!LoadEntryPicture(index))
        return;
    // The path is copied before takeItem, because the item is deleted on the next line. Removing
    // it from the list means the same picture cannot be taken twice; take gets the full path and
    // its bare file name as the proposed file name.
    const QString path = List1->item(index)->text();
    delete List1->takeItem(index);
    registerStep->take(path, QFileInfo(path).fileName());
    Label18->setText(QStringLiteral("１枚ずつ＜名前＞をつけて、\n＜新規登録＞ボタンを押してください。"));
    Command4->setEnabled(true);
    FitRecordPicture();
    DirtyFlag = true;
}

bool Form2::LoadEntryPicture(int index)
{
    const QListWidgetItem *entry = List1->item(index);
    if (!entry)
        return false;
    const QString path = entry->text();
    // The largest side to load follows devicePixelRatioF, so the decoded size depends on the
    // scaling of the screen the window is on.
    const picturefile::Loaded loaded = picturefile::load(path, picturefile::shownMaxSide(devicePixelRatioF()));
    if (!loaded.ok()) {
        QString reason;
        switch (loaded.failure) {
        case picturefile::Failure::FileMissing: reason = QStringLiteral("ファイルが見つかりません。"); break;
        case picturefile::Failure::FolderMissing: reason = QStringLiteral("フォルダが見つかりません。"); break;
        case picturefile::Failure::FolderLocked: reason = QStringLiteral("フォルダを開く権限がありません。"); break;
        // Any failure not named above, including kinds added later to the enum, is reported as a
        // file that cannot be read as a picture.
        default: reason = QStringLiteral("画像として読めません。"); break;
        }
        // The message puts the path in the platform's separators on its first line and the reason
        // on the next.
        messages::show(this, QStringLiteral("%1\n%2この画像は登録できません。").arg(QDir::toNativeSeparators(path), reason),
                       QStringLiteral("図鑑登録メッセージ"), QMessageBox::Warning);
        return false;
    }
    // The method returns true only after the picture box holds the loaded image, and OpenListEntry
    // relies on that before taking the path.
    Picture1->setPicture(loaded.image, loaded.pixelSize, path);
    return true;
}
