// Back to the start screen, and the two steps every step screen's set-up
// shares.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "app/state_captions.h"
#include "lookup/look_up_step.h"
#include "platform/back_color.h"
#include "platform/image_box.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

void Form2::ResetWindow()
{
    LEOFF->setChecked(true);
    LEON->setChecked(false);
    LED->setEnabled(false);

    setWindowTitle(QStringLiteral("Folioma  Tavinex-3  v.151.0"));
    BookOpen = false;
    // A book is read again after a reset; until then this window writes none.
    book.close();
    ScreenMode = Screen::Start;
    showScreenControls(ScreenMode);

    twips::place(Image1, 450, twips::top(Image1), 7000, 4700);
    setWindowWidthTwips(helppanel::kNarrowWidth);

    setHelpPanelShown(false);

    // The start screen shows its own picture, never a record's.
    Image1->setPicture(Image4->picture());
    MissingPictureShown = false;
    // The step screens' controls, once a step screen has made them.
    if (Frame1)
        resetStepControls();
}

void Form2::resetStepControls()
{
    colors::setBackColor(Command5, colors::kNextButton);
    colors::setBackColor(Command3, colors::buttonFace());
    colors::setBackColor(Command4, colors::buttonFace());

    placeSieveKey(false);
    setShownRecord(0);

    for (int i = 0; i < 10; ++i) {
        Text1[i]->clear();
        Combo1[i]->setEditText(QString());
        Label1[i]->setText(QString::number(i + 1));
    }
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    Text2->setText(captions::namePlaceholder());
}

void Form2::ShowBookFields()
{
    makeValueBoxesEditable();
    // A registration or a correction leaves the action button disabled; every
    // screen set up after it has its own use for the button.
    Command3->setEnabled(true);
    Text4->clear();
    Text7->clear();
    Text8->clear();
}

void Form2::greenItemValues()
{
    for (QComboBox *combo : Combo1)
        // A box green already keeps its palette: setting it again makes Qt
        // go through the box's children.
        if (colors::backColor(combo) != colors::kGreen)
            colors::setBackColor(combo, colors::kGreen);
}

void Form2::colourItemValues()
{
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        QComboBox *combo = Combo1[i];
        const QString shown = combo->currentText();
        const QColor wanted = shown.isEmpty()                                                     ? colors::kGreen
                              : ScreenMode == Screen::LookUp && lookUpStep->isPicked(i, shown) ? colors::kPicked
                                                                                               : colors::kWhite;
        // A pick changes one box; setting the others' palettes again would
        // still make Qt go through their children.
        if (colors::backColor(combo) != wanted)
            colors::setBackColor(combo, wanted);
    }
}

void Form2::ClearLists()
{
    // Every screen is set up without a book: it is opened on the screen.
    book.close();
    for (QComboBox *combo : Combo1)
        combo->clear();
    List1->clear();
    List2->clear();
    List3->clear();
}
