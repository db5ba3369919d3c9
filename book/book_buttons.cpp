// The action button Command3, the second button Command4 and the open/close
// button Command5: what each does depends on the screen.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "platform/back_color.h"
#include "platform/image_box.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "lookup/look_up_step.h"
#include "register/register_step.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void Form2::connectBook()
{
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Form2::Command3_Click()
{
    switch (ScreenMode) {
    case Screen::Make: saveBook(); break;
    case Screen::Register: registerStep->registerRecord(); break;
    case Screen::LookUp:
        // With the help panel open too: the panel stays, the print view opens.
        ShowPrintView();
        break;
    case Screen::Start: break;
    }
}

void Form2::Command4_Click()
{
    switch (ScreenMode) {
    case Screen::Make:
        OpenBook();
        break;
    case Screen::Register:
        // Drops the image taken for registration; the next one gets its number.
        registerStep->cancel();
        colors::setBackColor(Text7, colors::kGreen);
        Picture1->clearPicture();
        twips::setHeight(Image1, 2900);
        twips::setWidth(Image1, 3800);
        List1->setEnabled(true);
        Command4->setEnabled(false);
        break;
    case Screen::LookUp:
        if (!book.isOpen()) {
            messages::show(this, QStringLiteral("閲覧する図鑑を開いてください"), QStringLiteral("図鑑選択メッセージ"),
                           QMessageBox::Information);
        } else {
            // Listed from the start, so that a second press lists nothing twice.
            lookUpStep->listAll();
            Label21->setText(bookfile::dataCountCaption(lookUpStep->result().size()));
        }
        Stepping.forwardStopped = true;
        writeStepping();
        break;
    case Screen::Start:
        break;
    }
}

void Form2::setBookButton(bool closes)
{
    BookButtonCloses = closes;
    Command5->setText(closes ? captions::closeBook() : captions::openBook());
}

void Form2::Command5_Click(const QString &given)
{
    const bool closes = BookButtonCloses;
    List2->clear();
    for (QComboBox *combo : Combo1)
        combo->setEditText(QString());
    if (closes) {
        ResetWindow();
        Text2->setText(captions::namePlaceholder());
        colors::setBackColor(Text2, colors::kGreen);
        return;
    }
    if (ScreenMode == Screen::Register) {
        OpenBook(given);
        registerStep->bookOpened();
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        // The records are browsed back from the last one, whatever an earlier
        // book left on the button.
        Stepping.forwardStopped = true;
        Stepping.backStopped = false;
        writeStepping();
        for (int i = 0; i < bookfile::kItemCount; ++i)
            if (!MajorName[i].isEmpty())
                colors::setBackColor(Text1[i], colors::kWhite);
    } else if (ScreenMode == Screen::LookUp) {
        OpenBook(given);
        Label21->show();
        Command3->setText(QStringLiteral("表示画像印刷"));
        // The value box of an item without a name stays to fill.
        for (int i = 0; i < bookfile::kItemCount; ++i)
            if (MajorName[i].isEmpty())
                colors::setBackColor(Combo1[i], colors::kGreen);
        Stepping.forwardStopped = true;
        writeStepping();
        lookUpStep->bookOpened();
    }
}
