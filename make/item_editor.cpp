// Editing the book name and the classification items on the Step 1 screen:
// minor values are collected with Enter, and the colours show what is still
// to be filled in.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "platform/back_color.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void Form2::Combo1_KeyPress(int index, int &keyAscii)
{
    if (ScreenMode != Screen::Make || keyAscii != 13)
        return;
    keyAscii = 0;
    QComboBox *combo = Combo1[index];
    const QString value = combo->currentText();
    // An empty value would end the item's list when the book is read again.
    if (value.isEmpty())
        return;
    combo->addItem(value);
    combo->setEditText(QString());
    colors::setBackColor(combo, colors::kWhite);
}

void Form2::Text1_Change(int index)
{
    colors::setBackColor(Text1[index], Text1[index]->text().isEmpty() ? colors::kGreen : colors::kWhite);
}

void Form2::Text2_Change()
{
    const QString name = Text2->text();
    if (captions::namesNoBook(name)) {
        colors::setBackColor(Text2, colors::kGreen);
        return;
    }
    colors::setBackColor(Text2, colors::kWhite);
    colors::setBackColor(Command3, colors::kNextButton);
    setBookToSave(true);
    if (ScreenMode == Screen::Make)
        DirtyFlag = true;
}

void Form2::removeMinorValue(int index, int entry)
{
    Combo1[index]->removeItem(entry);
}
