// The enlarged view on the help panel's page "画像拡大表示と印刷": the picture
// of the record shown, at its own size up to a longer side of 6100 twips.
// The print view opens a picture at the same size, so both use one rule.

#include "app/main_window.h"

#include "help/enlarged_page.h"
#include "help/help_panel.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "print/print_fit.h"

void Form2::ShowEnlargedPicture()
{
    ImageBox *Image2 = helpPanel().enlargedPage().Image2;
    Image2->setPicture(Picture1->picture());
    const QSize size = printfit::viewPicture(Picture1->widthTwips(), Picture1->heightTwips(),
                                             twips::width(Image1), twips::height(Image1));
    twips::setWidth(Image2, size.width());
    twips::setHeight(Image2, size.height());
}
