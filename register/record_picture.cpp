// The picture of the record being entered or shown: Picture1 holds it at
// its own size, Image1 shows it in the picture's proportions.

#include "app/main_window.h"

#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "register/picture_fit.h"

void Form2::Picture1_Change()
{
    if (Picture1->heightTwips() > 0)
        twips::setWidth(Image1, qRound(double(twips::height(Image1)) / Picture1->heightTwips() * Picture1->widthTwips()));
    // Taken when Image1 is drawn, so that a picture Picture1 decodes only
    // when shown stays undecoded until then.
    Image1->setPicture([this] { return Picture1->picture(); });
}

void Form2::FitRecordPicture()
{
    const QSize size = picturefit::recordPicture(Picture1->widthTwips(), Picture1->heightTwips());
    twips::setWidth(Image1, size.width());
    twips::setHeight(Image1, size.height());
}
