// The stepping buttons "<<" and ">>" walk through the records by position
// (record k is entry k - 1): on the Step 3 screen those the sieve starts
// from, on the Step 2 screen the book's, where the record shown this way can
// be corrected. "∥" marks either end.

#include "app/main_window.h"

#include "lookup/look_up_step.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "register/register_step.h"

#include <QLabel>
#include <QPushButton>

namespace {

void showRecordAt(Form2 &w, int position)
{
    w.RecordField = booklines::splitRecordLine(w.steppedRecords().at(position - 1));
    w.fillRecordView();
    // Never the previous record's picture under this record's values.
    if (w.loadRecordPicture() != picturefile::Failure::None)
        w.Picture1->setPicture(w.Image5->picture());
    w.FitRecordPicture();
    if (w.ScreenMode == Form2::Screen::Register)
        w.registerStep->showRecord(position);
    // While the panel is shown, its enlarged picture follows the record.
    if (w.HelpPanelShown)
        w.ShowEnlargedPicture();
    w.setShownRecord(position);
}

// The record the screen shows: Step 2's form knows its own.
int shownRecord(const Form2 &w)
{
    return w.ScreenMode == Form2::Screen::Register ? w.registerStep->entry().record : w.Stepping.shown;
}

} // namespace

const QStringList &Form2::steppedRecords() const
{
    return ScreenMode == Screen::LookUp && lookUpStep ? lookUpStep->base() : book.records();
}

void Form2::setShownRecord(int number)
{
    Stepping.shown = number;
    Label6->setText(QString::number(number));
}

void Form2::writeStepping()
{
    Command1->setText(Stepping.backCaption());
    Command2->setText(Stepping.forwardCaption());
}

void Form2::Command1_Click()
{
    if (!BookOpen)
        return;
    const int position = shownRecord(*this) - 1;
    // A press that would leave the records acts as a press on "∥".
    if (!Stepping.backStopped && position >= 1 && position <= steppedRecords().size()) {
        Stepping.forwardStopped = false;
        showRecordAt(*this, position);
    }
    colourItemValues();
    if (shownRecord(*this) <= 1)
        Stepping.backStopped = true;
    writeStepping();
}

void Form2::GoToRecord_Change(int number)
{
    const int count = steppedRecords().size();
    if (!BookOpen || count == 0)
        return;
    const int position = qMin(number, count);
    Stepping = lookup::afterListClick(Stepping, position - 1, count);
    writeStepping();
    showRecordAt(*this, position);
    colourItemValues();
}

void Form2::Command2_Click()
{
    if (!BookOpen)
        return;
    const int position = shownRecord(*this) + 1;
    const int count = steppedRecords().size();
    if (!Stepping.forwardStopped && position >= 1 && position <= count) {
        Stepping.backStopped = false;
        showRecordAt(*this, position);
        colourItemValues();
    }
    if (shownRecord(*this) >= count)
        Stepping.forwardStopped = true;
    writeStepping();
}
