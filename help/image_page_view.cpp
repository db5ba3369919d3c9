/*
 * Builds the hidden image page. Picture2 holds the picture unseen at its own size, and Image9
 * shows it. Each change of Picture2 refits Image9 through shownSize.
 */
#include "help/image_page_view.h"

#include "app/artwork.h"
#include "help/help_texts.h"
#include "help/image_page_fit.h"
#include "platform/back_color.h"
#include "platform/controls.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>

using controls::make;
using controls::textLabel;

ImagePageView::ImagePageView(QWidget *client)
{
    Frame301 = make<QGroupBox>(client, "Frame301", 8520, 840, 7095, 8535);
    colors::setBackColor(Frame301, QColor(192, 192, 192));
    Image9 = make<ImageBox>(Frame301, "Image9", 240, 240, 3600, 2600);
    // Zero-sized and hidden, so it only holds the picture that Image9 draws.
    Picture2 = make<PictureBox>(Frame301, "Picture2", 0, 0, 0, 0);
    Picture2->hide();
    Picture2->setPicture(artwork::kMousePictureSize, &artwork::mousePicture);
    // Image9 gets a function rather than a picture, so it can ask for Picture2's current picture.
    Image9->setPicture([this] { return Picture2->picture(); });
    Label26 = textLabel(Frame301, "Label26", helptexts::imagePageUse(), 240, 4440, 6600, 900);
    colors::setTextColor(Label26, Qt::blue);
    Label17 = textLabel(Frame301, "Label17", helptexts::imagePageSteps(), 240, 5460, 6600, 2940);
    // Frame301 is the context object, so the connection ends when the frame is destroyed.
    QObject::connect(Picture2, &PictureBox::pictureChanged, Frame301, [this] { Picture2_Change(); });
    Frame301->hide();
}

void ImagePageView::showPicture()
{
    // A fixed large size, not the fitted one from shownSize.
    twips::setWidth(Image9, 5200);
    twips::setHeight(Image9, 4000);
    Image9->setPicture(Picture2->picture());
}

void ImagePageView::clearPicture()
{
    Picture2->clearPicture();
    // Back to the size the constructor gave Image9.
    twips::setWidth(Image9, 3600);
    twips::setHeight(Image9, 2600);
}

void ImagePageView::Picture2_Change()
{
    const QSize size = imagepage::shownSize(Picture2->widthTwips(), Picture2->heightTwips());
    twips::setWidth(Image9, size.width());
    twips::setHeight(Image9, size.height());
    Image9->setPicture(Picture2->picture());
}
