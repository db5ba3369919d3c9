#pragma once
// Where things stand on a page of the booklet PDF: an A4 sheet, upright,
// with a heading band, four records in a 2 × 2 grid and the page number at
// the foot. All lengths are in millimetres from the sheet's top left corner.

#include <QRectF>
#include <QSize>
#include <QString>

namespace booklet {

constexpr int kPerPage = 4;
// Pictures are decoded for this density on paper, where they have the pixels.
constexpr double kPixelsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr QSizeF kSheet(210, 297);

// Pages for this many records: at least one.
int pageCount(int records);

// The title and the book's name on the first page, the title alone on the others.
QRectF headingBand();
QRectF footBand();
// The cell of the record at position (0 to 3) on its page, row by row.
QRectF cell(int position);
// The picture's share of a cell, and the text's below it.
QRectF pictureBox(const QRectF &cell);
QRectF textBox(const QRectF &cell);

// A picture of size fitted into box: as large as it fits, proportions kept, centred.
QRectF fitted(QSizeF size, const QRectF &box);
// The longest side, in pixels, at which a picture of pixelSize is decoded
// to be printed fitted into box at kPixelsPerInch: never more than it has.
int decodeSide(QSize pixelSize, const QRectF &box);

// "n / N".
QString pageNumber(int page, int pages);

} // namespace booklet
