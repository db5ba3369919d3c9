/*
 * Computes the booklet page geometry from fixed millimetre constants. The sheet is split into a
 * heading band, a 2 × 2 grid of cells and a foot band, each cell into a picture box above a text
 * box. The helpers also fit pictures and derive decode sizes.
 */
#include "help/booklet_layout.h"

#include <algorithm>
#include <cmath>

namespace booklet {
namespace {

constexpr double kMargin = 15;
constexpr double kHeading = 20;
constexpr double kFoot = 10;
constexpr double kGap = 6;
constexpr double kPadding = 3;
// The picture's share of a cell's height.
constexpr double kPictureShare = 0.5;

} // namespace

// Ceiling division with a floor of one: 0 records give 1 page, 4 give 1 and 5 give 2.
int pageCount(int records)
{
    return std::max(1, (records + kPerPage - 1) / kPerPage);
}

QRectF headingBand()
{
    // Half the gap is taken from the band's height. It runs from 15 to 32 mm, leaving 3 mm above
    // the cells, which start at 35.
    return QRectF(kMargin, kMargin, kSheet.width() - 2 * kMargin, kHeading - kGap / 2);
}

QRectF footBand()
{
    // On A4 this is 275 to 282 mm, 3 mm below the last row's bottom at 272.
    return QRectF(kMargin, kSheet.height() - kMargin - kFoot + kGap / 2, kSheet.width() - 2 * kMargin, kFoot - kGap / 2);
}

QRectF cell(int position)
{
    const double top = kMargin + kHeading;
    // On A4 each cell is (210 − 30 − 6) / 2 = 87 mm wide and (297 − 30 − 20 − 10 − 6) / 2 = 115.5
    // mm high. Position 3 thus starts at x = 15 + 93 = 108 and y = 35 + 121.5 = 156.5.
    const double width = (kSheet.width() - 2 * kMargin - kGap) / 2;
    const double height = (kSheet.height() - 2 * kMargin - kHeading - kFoot - kGap) / 2;
    return QRectF(kMargin + (position % 2) * (width + kGap), top + (position / 2) * (height + kGap), width, height);
}

QRectF pictureBox(const QRectF &cell)
{
    const QRectF inner = cell.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The box is half the full cell height, padding not subtracted: 57.75 mm of a 115.5 mm cell,
    // full inner width.
    return QRectF(inner.topLeft(), QSizeF(inner.width(), cell.height() * kPictureShare));
}

QRectF textBox(const QRectF &cell)
{
    const QRectF picture = pictureBox(cell);
    const QRectF inner = cell.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    return QRectF(inner.left(), picture.bottom() + kPadding, inner.width(), inner.bottom() - picture.bottom() - kPadding);
}

QRectF fitted(QSizeF size, const QRectF &box)
{
    // An empty or invalid size gives a zero-size rectangle at the box's centre rather than a
    // scaled one.
    if (size.isEmpty())
        return QRectF(box.center(), QSizeF());
    const QSizeF scaled = size.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF result(QPointF(), scaled);
    result.moveCenter(box.center());
    return result;
}

int decodeSide(QSize pixelSize, const QRectF &box)
{
    // The fitted size in millimetres times 300 / 25.4 pixels per millimetre. The small epsilon
    // keeps a side that should be whole from rounding up one pixel too many. Example: a 4000 ×
    // 3000 photo in an 81 × 57.75 mm box fits at 77 × 57.75 mm. That gives 77 × 11.81 ≈ 909.4, so
    // 910 pixels, under the 4000 cap.
    const QSizeF printed = fitted(QSizeF(pixelSize), box).size() * (kPixelsPerInch / kMillimetresPerInch);
    const double side = std::ceil(std::max(printed.width(), printed.height()) - 1e-9);
    return std::min(int(side), std::max(pixelSize.width(), pixelSize.height()));
}

QString pageNumber(int page, int pages)
{
    return QStringLiteral("%1 / %2").arg(page).arg(pages);
}

} // namespace booklet
