/*
 * Lays out one A4 page in twips. draw() fits the capture within the sheet less its margins and
 * paints it at a fixed offset on any paged device. writePdf() runs draw() into an in-memory PDF
 * and only then hands the bytes to the atomic save, so a drawing that fails leaves the file
 * untouched.
 */
#include "print/print_page.h"

#include "platform/disk_file.h"
#include "print/print_fit.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace printpage {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

} // namespace

bool draw(QPagedPaintDevice &device, const QImage &capture, QSize captureTwips,
          QPageLayout::Orientation orientation)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation);
    // The margins are the program's own: positions count from the sheet's corner.
    device.setPageMargins(QMarginsF());
    // Points times 20 give twips: A4 portrait, about 595.3 × 841.9 points, becomes 11906 × 16838
    // twips after rounding.
    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Point).size() * kTwipsPerPoint;
    const QSize size = printfit::onPage(captureTwips.width(), captureTwips.height(),
                                        qRound(sheet.width()), qRound(sheet.height()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Device dots per inch divided by 1440 make one painter unit a twip, so printfit's offsets and
    // fitted size are used unconverted.
    painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    painter.drawImage(QRect(QPoint(printfit::kPageLeft, printfit::kPageTop), size), capture);
    return painter.end();
}

QString writePdf(const QString &path, const QImage &capture, QSize captureTwips,
                 QPageLayout::Orientation orientation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    if (!draw(writer, capture, captureTwips, orientation))
        return QStringLiteral("PDF を作れません");
    return diskfile::saveAtomically(path, buffer.data());
}

} // namespace printpage
