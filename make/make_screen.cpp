// The screen set-up of this step.

#include "app/main_window.h"

void Form2::ShowMakeScreen()
{
    ScreenMode = Screen::Make;
    ShowBookFields();
    ClearLists();
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑を作る(Step 1)"));
}

void Form2::connectMake()
{
}
