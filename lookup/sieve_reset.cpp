// "ふるいわけ初期化": undoes every pick. The book file is read again, and the
// result lists every record it holds.

#include "app/main_window.h"

#include "lookup/look_up_step.h"

#include <QComboBox>

void Form2::Command10_Click()
{
    for (QComboBox *combo : Combo1)
        combo->setEditText(QString());
    greenItemValues();
    lookUpStep->reset();
}
