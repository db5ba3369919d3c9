#include "print/print_fit.h"

#include <QtGlobal>

#include <cmath>

namespace printfit {
namespace {

constexpr int kWidthMargins = 1800;
constexpr int kHeightMargins = 1100;

int scaled(int a, int b, int c)
{
    return qRound(double(a) * b / c);
}

} // namespace

QSizeF enlarged(const QSizeF &size)
{
    const QSizeF next = size * kZoomStep;
    return qMax(next.width(), next.height()) > kLargestSide ? size : next;
}

QSize viewPicture(int w, int h, int shownWidth, int shownHeight)
{
    if (h > w) {
        if (h > kLongestSide)
            return {scaled(w, kLongestSide, h), kLongestSide};
        // The record view's proportions; its own when the view shows nothing.
        return {shownHeight > 0 ? scaled(shownWidth, h, shownHeight) : w, h};
    }
    if (w > kLongestSide)
        return {kLongestSide, scaled(h, kLongestSide, w)};
    return {w, shownWidth > 0 ? scaled(shownHeight, w, shownWidth) : h};
}

QSize onPage(int w, int h, int pageWidth, int pageHeight)
{
    const int roomHeight = pageHeight - kHeightMargins;
    const int roomWidth = pageWidth - kWidthMargins;
    if ((h <= roomHeight && w <= roomWidth) || w <= 0 || h <= 0)
        return {w, h};
    const double rh = double(roomHeight) / h;
    const double rw = double(roomWidth) / w;
    // A page smaller than its margins prints nothing rather than a mirror image.
    const double r = qMax(0.0, rh < rw ? rh : rw);
    // Halves go to the even neighbour, as the default rounding mode does.
    return {int(std::nearbyint(r * w)), int(std::nearbyint(r * h))};
}

} // namespace printfit
