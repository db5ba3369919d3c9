// "文字検索": adds the records whose line contains the text of Text6 to the
// result list, or every record for an asterisk. A search never empties the
// list first, so the results of several searches add up.

#include "app/main_window.h"

#include "lookup/look_up_step.h"
#include "platform/message_box.h"

#include <QLineEdit>

void Form2::Command11_Click()
{
    if (ScreenMode != Screen::LookUp)
        return;
    if (!book.isOpen()) {
        messages::show(this, QStringLiteral("図鑑を開いてください"), QStringLiteral("図鑑名入力メッセージ"),
                       QMessageBox::Information);
        return;
    }
    const QString text = Text6->text();
    if (text.isEmpty()) {
        messages::show(this, QStringLiteral("左のボックスに検索文字を入れてください"),
                       QStringLiteral("検索文字入力メッセージ"), QMessageBox::Information);
        return;
    }
    lookUpStep->search(text);
}
