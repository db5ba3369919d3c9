// The screen set-up of this step.

#include "app/main_window.h"

void Form2::ShowLookUpScreen()
{
    ScreenMode = Screen::LookUp;
    ShowBookFields();
    ClearLists();
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑で調べる(Step 3)"));
}

void Form2::connectLookUp()
{
}
