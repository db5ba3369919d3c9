// The screen set-up of this step.

#include "app/main_window.h"

#include "platform/picture_box.h"

#include <QPushButton>

void Form2::ShowRegisterScreen()
{
    ScreenMode = Screen::Register;
    ShowBookFields();
    ClearLists();
    Command5->show();
    Command5->setText(QStringLiteral("図鑑を開く"));
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑に登録(Step 2)"));
}

void Form2::connectRegister()
{
    connect(Picture1, &PictureBox::pictureChanged, this, &Form2::Picture1_Change);
}
