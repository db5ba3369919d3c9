#pragma once
// Sizes of the record picture area, in twips.

#include <QSize>

namespace picturefit {

// Image1 for a picture of width w and height h (Picture1's outer size): a
// portrait picture 2900 high, any other 3800 wide, proportions kept.
QSize recordPicture(int w, int h);

} // namespace picturefit
