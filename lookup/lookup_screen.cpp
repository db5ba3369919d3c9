// The screen set-up of this step.

#include "app/main_window.h"

#include <QComboBox>
#include <QPushButton>

void Form2::ShowLookUpScreen()
{
    ScreenMode = Screen::LookUp;
    ShowBookFields();
    ClearLists();
    Command5->show();
    Command5->setText(QStringLiteral("図鑑を開く"));
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑で調べる(Step 3)"));
}

void Form2::connectLookUp()
{
    for (int i = 0; i < bookfile::kItemCount; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i](int entry) { Combo1_Click(i, entry); });
}
