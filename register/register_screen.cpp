// The screen set-up of this step.

#include "app/main_window.h"

void Form2::ShowRegisterScreen()
{
    ScreenMode = Screen::Register;
    ShowBookFields();
    ClearLists();
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑に登録(Step 2)"));
}

void Form2::connectRegister()
{
}
