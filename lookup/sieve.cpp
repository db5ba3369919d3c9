// Picking a value in one of the ten classification combo boxes: on Step 1 it
// removes the value, on Steps 2 and 3 it recolours the boxes, and on Step 3
// it narrows the result list to the records that contain the value.

#include "app/main_window.h"

#include "platform/back_color.h"
#include "platform/message_box.h"

#include <QComboBox>
#include <QListWidget>

void Form2::Combo1_Click(int index, int entry)
{
    if (ScreenMode == Screen::Make)
        Combo1[index]->removeItem(entry);
    if (ScreenMode == Screen::Register || ScreenMode == Screen::LookUp) {
        for (QComboBox *combo : Combo1)
            colors::setBackColor(combo, combo->currentText().isEmpty() ? colors::kGreen : colors::kWhite);
    }
    if (ScreenMode == Screen::LookUp) {
        if (FilterApplied) {
            // From the second pick on, the previous result is the base.
            List1->clear();
            List2->clear();
            for (int i = 0; i < List3->count(); ++i)
                List2->addItem(List3->item(i)->text());
            List3->clear();
        } else {
            FilterApplied = true;
            clearResults();
        }
        const QString value = Combo1[index]->itemText(entry);
        for (int i = 0; i < List2->count(); ++i) {
            const QString line = List2->item(i)->text();
            if (line.contains(value))
                appendResult(line);
        }
    }
    if (List1->count() == 0)
        messages::show(this, QStringLiteral("さがすものがありません。【ふるいわけ初期化】ボタンを押してください"),
                       QStringLiteral("検索結果"), QMessageBox::Warning);
}
