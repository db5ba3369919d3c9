// The stepping buttons "<<" and ">>" walk through the book's records by
// position (record k is entry k - 1 of the record list). On the Step 2 screen
// the record shown this way can be corrected. "∥" marks either end.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "app/state_captions.h"
#include "lookup/look_up_rules.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "register/register_step.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

void showRecordAt(Form2 &w, int position)
{
    w.RecordField = booklines::splitRecordLine(w.List2->item(position - 1)->text());
    w.fillRecordView();
    // Never the previous record's picture under this record's values.
    if (w.loadRecordPicture() != picturefile::Failure::None)
        w.Picture1->setPicture(w.Image5->picture());
    w.FitRecordPicture();
    if (w.ScreenMode == Form2::Screen::Register)
        w.registerStep->showRecord(position);
    // While the panel is shown, its enlarged picture follows the record.
    if (w.Command7->text() == helppanel::closeCaption())
        w.ShowEnlargedPicture();
    w.Label6->setText(QString::number(position));
}

// The record the screen shows: Step 2's form knows its own.
int shownRecord(const Form2 &w)
{
    return w.ScreenMode == Form2::Screen::Register ? w.registerStep->entry().record : w.Label6->text().toInt();
}

} // namespace

void Form2::Command1_Click()
{
    if (!BookOpen)
        return;
    const int position = shownRecord(*this) - 1;
    // A press that would leave the records acts as a press on "∥".
    if (Command1->text() == captions::back() && position >= 1 && position <= List2->count()) {
        Command2->setText(captions::forward());
        showRecordAt(*this, position);
    }
    colourItemValues();
    if (shownRecord(*this) <= 1)
        Command1->setText(captions::stop());
}

void Form2::GoToRecord_Change(int number)
{
    if (!BookOpen || List2->count() == 0)
        return;
    const int position = qMin(number, List2->count());
    const lookup::SteppingCaptions stepping = lookup::captionsAfterListClick(position - 1, List2->count());
    Command1->setText(stepping.back);
    Command2->setText(stepping.forward);
    showRecordAt(*this, position);
    colourItemValues();
}

void Form2::Command2_Click()
{
    if (!BookOpen)
        return;
    const int position = shownRecord(*this) + 1;
    if (Command2->text() == captions::forward() && position >= 1 && position <= List2->count()) {
        Command1->setText(captions::back());
        showRecordAt(*this, position);
        colourItemValues();
    }
    if (shownRecord(*this) >= List2->count())
        Command2->setText(captions::stop());
}
