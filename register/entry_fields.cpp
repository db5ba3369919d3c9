// The colours of the record entry boxes: green while empty, filled boxes
// white, a filled file name light red.

#include "app/main_window.h"

#include "platform/back_color.h"

#include <QLineEdit>

void Form2::Text4_Change()
{
    if (!Text4->text().isEmpty())
        colors::setBackColor(Text4, colors::kWhite);
}

void Form2::Text7_Change()
{
    if (!Text7->text().isEmpty())
        colors::setBackColor(Text7, colors::kFileNameFilled);
}

void Form2::Text8_Change()
{
    if (!Text8->text().isEmpty())
        colors::setBackColor(Text8, colors::kWhite);
}
