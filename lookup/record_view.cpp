// The record view: the values of the record in RecordField shown in the
// Step 2 boxes and the Step 3 labels, and its picture loaded from the open
// book's folder.

#include "app/main_window.h"

#include "platform/folder_pictures.h"
#include "platform/picture_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void Form2::fillRecordView()
{
    const booklines::RecordFields &field = RecordField;
    Text4->setText(field[booklines::kComment]);
    Label4->setText(field[booklines::kComment]);
    Text7->setText(field[booklines::kFileName]);
    Label7->setText(field[booklines::kFileName]);
    Text8->setText(field[booklines::kName]);
    Label8->setText(field[booklines::kName]);
    Label6->setText(field[booklines::kNumber]);
    Stepping.shown = field[booklines::kNumber].toInt();
    for (int i = 0; i < bookfile::kItemCount; ++i)
        Combo1[i]->setEditText(field[booklines::kFirstValue + i]);
}

picturefile::Failure Form2::loadRecordPicture()
{
    const QString path = book.picturePath(RecordField[booklines::kFileName]);
    const picturefile::Loaded loaded = picturefile::load(path, picturefile::shownMaxSide(devicePixelRatioF()));
    if (loaded.ok())
        Picture1->setPicture(loaded.image, loaded.pixelSize, path);
    return loaded.failure;
}
