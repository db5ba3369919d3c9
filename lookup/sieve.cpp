// Picking a value in one of the ten classification combo boxes: on Step 1 it
// removes the value, on Steps 2 and 3 it recolours the boxes, and on Step 3
// it narrows the result list to the records whose line contains the value
// (the sieve).

#include "app/main_window.h"

#include "platform/message_box.h"
#include "register/register_step.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <utility>

void Form2::Combo1_Click(int index, int entry)
{
    if (ScreenMode == Screen::Make)
        Combo1[index]->removeItem(entry);
    if (ScreenMode == Screen::Register)
        registerStep->valuePicked(index, Combo1[index]->itemText(entry));
    if (ScreenMode == Screen::Register || ScreenMode == Screen::LookUp)
        colourItemValues();
    if (ScreenMode == Screen::LookUp) {
        QStringList base;
        if (FilterApplied) {
            // From the second pick on, the previous result is the base, so
            // successive picks combine: a record must contain all of them.
            // The two hidden lists trade places, names and all, rather than
            // the result's lines being copied item by item into List2.
            std::swap(List2, List3);
            List2->setObjectName(QStringLiteral("List2"));
            List3->setObjectName(QStringLiteral("List3"));
            base = listLines(List2);
        } else {
            base = listLines(List2);
            FilterApplied = true;
        }
        const idkey::Pick pick{index, Combo1[index]->itemText(entry)};
        const bool itemOnly = ItemOnly->isChecked();
        clearResults();
        const QStringList kept = idkey::kept(base, pick, itemOnly);
        appendResults(kept);
        sievePicks << pick;
        addSievePickButton();
        if (!kept.isEmpty()) {
            updateSieveLine(kept, {});
            return;
        }
        // A dead end: which earlier pick to take back, if one will do.
        const idkey::Relief relief = idkey::deadEndRelief(book.records(), sievePicks, itemOnly);
        updateSieveLine(kept, relief.pick >= 0 ? QStringLiteral("「%1」を外すと%2件　").arg(sievePicks.at(relief.pick).value).arg(relief.count)
                                               : QStringLiteral("一つ外すだけでは見つかりません　"));
        // Only a filter can leave nothing to look at; on the other screens
        // the list holds dropped files, which a reset would replace.
        messages::show(this, QStringLiteral("さがすものがありません。【ふるいわけ初期化】ボタンを押してください"),
                       QStringLiteral("検索結果"), QMessageBox::Warning);
    }
}
