// A click on a name of the look-up screen's list shows that record: its
// values, its picture, and the stepping buttons stopped at either end.

#include "app/main_window.h"

#include "help/help_panel.h"
#include "lookup/look_up_step.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QPushButton>

void Form2::showListedRecord(int index)
{
    const QStringList listed = lookUpStep->listed();
    if (index < 0 || index >= listed.size())
        return;
    Stepping = lookup::afterListClick(Stepping, index, listed.size());
    writeStepping();
    RecordField = booklines::splitRecordLine(listed.at(index));
    fillRecordView();
    const picturefile::Failure failure = loadRecordPicture();
    FitRecordPicture();
    // Whatever kept the picture from loading, the view must not go on
    // showing the previous record's picture under this record's name.
    if (failure != picturefile::Failure::None) {
        Picture1->setPicture(Image5->picture());
        MissingPictureShown = true;
    }
    // While the panel is shown, its enlarged picture follows the record, as
    // it does when stepping: never an earlier record's picture beside it.
    if (HelpPanelShown && m_helpPanel && m_helpPanel->hasPage(helppanel::kEnlargedTab))
        ShowEnlargedPicture();
}
