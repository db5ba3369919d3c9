#pragma once
// Sizes of the print view and of the printed page, in twips.

#include <QSize>

namespace printfit {

// The longest side of the picture when the print view opens.
constexpr int kLongestSide = 6100;
// One press of "画像拡大" multiplies by this, one of "画像縮小" divides by it.
constexpr double kZoomStep = 1.2;
// "画像拡大" stops short of this longest side (some 17 m on a screen), so
// that every size stays within the range of whole twips and pixels.
constexpr double kLargestSide = 1'000'000;
// Where the captured view is drawn on the page, from the sheet's corner.
constexpr int kPageLeft = 800;
constexpr int kPageTop = 400;

// Image1 of the print view for a picture of width w and height h (the
// record's Picture1) that the record view shows shownWidth × shownHeight:
// proportions kept, the longer side at most kLongestSide.
QSize viewPicture(int w, int h, int shownWidth, int shownHeight);

// The picture of the print view after one press of "画像拡大": size times
// kZoomStep, or size itself when that would pass kLargestSide.
QSizeF enlarged(const QSizeF &size);

// The size at which a capture of width w and height h is printed on a page
// pageWidth × pageHeight: unchanged when it leaves 1800 across and 1100 down
// for the margins, otherwise reduced to fit with its proportions kept.
QSize onPage(int w, int h, int pageWidth, int pageHeight);

} // namespace printfit
