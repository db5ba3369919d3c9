// "文字検索": adds the records whose line contains the text of Text6 to the
// result list, or every record for an asterisk. A search never empties the
// list first, so the results of several searches add up.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "lookup/look_up_rules.h"
#include "platform/message_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void Form2::Command11_Click()
{
    const QString bookCaption = Command5->text();
    if (ScreenMode == Screen::LookUp && bookCaption == captions::openBook()) {
        messages::show(this, QStringLiteral("図鑑を開いてください"), QStringLiteral("図鑑名入力メッセージ"),
                       QMessageBox::Information);
        return;
    }
    if (ScreenMode != Screen::LookUp || bookCaption != captions::closeBook())
        return;
    const QString text = Text6->text();
    if (text.isEmpty()) {
        messages::show(this, QStringLiteral("左のボックスに検索文字を入れてください"),
                       QStringLiteral("検索文字入力メッセージ"), QMessageBox::Information);
        return;
    }
    const QStringList found = LooseSearch->isChecked() ? idkey::looseSearchLines(listLines(List2), text)
                                                       : lookup::searchLines(listLines(List2), text);
    appendResults(found);
    // Said on the line under the list: a message box would only be in the way.
    updateSieveLine(found.isEmpty() ? QStringLiteral("「%1」は見つかりませんでした　").arg(text)
                                    : QStringLiteral("「%1」で%2件追加　").arg(text).arg(found.size()));
}
