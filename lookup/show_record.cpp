// A click on a name of the look-up screen's list shows that record: its
// values, its picture, and the stepping buttons stopped at either end.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "lookup/look_up_rules.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QListWidget>
#include <QPushButton>

void Form2::showListedRecord(int index)
{
    const QListWidgetItem *line = List3->item(index);
    if (!line)
        return;
    const lookup::SteppingCaptions captions = lookup::captionsAfterListClick(index, List1->count());
    Command1->setText(captions.back);
    Command2->setText(captions.forward);
    RecordField = booklines::splitRecordLine(line->text());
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
    if (Image2 && Command7->text() == helppanel::closeCaption())
        ShowEnlargedPicture();
}
