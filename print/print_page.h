#pragma once
// The printed page: one A4 sheet with the captured print view drawn at
// (800, 400) twips from the sheet's corner, reduced to fit when needed.

#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <QString>

class QPagedPaintDevice;

namespace printpage {

// Sets A4 and the orientation first, so that the fitting uses the page as it
// will be printed, then draws capture, whose size in twips is captureTwips.
// False when the device cannot be drawn on.
bool draw(QPagedPaintDevice &device, const QImage &capture, QSize captureTwips,
          QPageLayout::Orientation orientation);

// The same page as a PDF file, replaced whole or not at all. Returns an
// empty string, or the reason it failed.
QString writePdf(const QString &path, const QImage &capture, QSize captureTwips,
                 QPageLayout::Orientation orientation);

} // namespace printpage
