/*
 * Writes the booklet as a PDF. write sets up a margin-free portrait A4 writer at 720 units per
 * inch. It hands ordereddecoding::inOrder a loader, readPicture, and a drawer that gets each
 * record's index and picture. The drawer opens a new page every kPerPage records and places the
 * record through PageWriter, which turns the millimetre layout into device units. A false return
 * from the progress callback stops the run and the booklet counts as cancelled.
 */
#include "help/booklet_pdf.h"

#include "help/booklet_layout.h"
#include "platform/ordered_decoding.h"
#include "platform/picture_file.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>


namespace booklet {
namespace {

// Device units of the PDF: a tenth of a point.
constexpr int kUnitsPerInch = 720;
// About 28.35 units per millimetre, so the 210 mm sheet is some 5953 units wide.
constexpr double kUnitsPerMillimetre = kUnitsPerInch / kMillimetresPerInch;
// The not-found picture is drawn no larger than on a 96-dpi screen.
constexpr double kScreenPixelsPerInch = 96;

// The face of the booklet's text. Its character map gives every glyph one
// character, so text copied out of the PDF is the text written (in faces
// that give 鳥 and the radical ⿃ one glyph, a copied 鳥 comes out as ⿃).
// The program's own face stands in for what it lacks.
const QString kTextFace = QStringLiteral("VL PGothic");

QFont textFont(double points, bool bold = false)
{
    QFont font = QGuiApplication::font();
    // The booklet face is tried first and the application's face second, for characters the first
    // lacks.
    font.setFamilies({kTextFace, font.family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QRectF units(const QRectF &millimetres)
{
    // Both corner and size are scaled, so any layout rectangle maps straight onto the device.
    return QRectF(millimetres.topLeft() * kUnitsPerMillimetre, millimetres.size() * kUnitsPerMillimetre);
}

struct Picture {
    QImage image;
    QString note;   // why the not-found picture stands in its place
};

Picture readPicture(const Entry &entry, const QRectF &box)
{
    // A record naming no picture and one whose name found no file in the folder get different
    // notes. Neither reaches the file system here.
    if (entry.fileName.isEmpty())
        return {{}, QStringLiteral("画像ファイルの名前がありません")};
    if (entry.picturePath.isEmpty())
        return {{}, QStringLiteral("画像が見つかりません：%1").arg(entry.fileName)};
    const QString fileName = QFileInfo(entry.picturePath).fileName();
    // The loader is told the upright pixel size it found and decodes only up to decodeSide for
    // this box, never more pixels than print needs at 300 per inch.
    const picturefile::Loaded loaded
        = picturefile::load(entry.picturePath, [&box](QSize upright) { return decodeSide(upright, box); });
    // A missing file or folder reads as not found; a locked folder or an undecodable file falls
    // through to the cannot-read note.
    switch (loaded.failure) {
    case picturefile::Failure::None:
        return {loaded.image, {}};
    case picturefile::Failure::FileMissing:
    case picturefile::Failure::FolderMissing:
        return {{}, QStringLiteral("画像が見つかりません：%1").arg(fileName)};
    case picturefile::Failure::FolderLocked:
    case picturefile::Failure::Unreadable:
        break;
    }
    return {{}, QStringLiteral("画像を読めません：%1").arg(fileName)};
}

// The lines of text as they wrap in width, at most maxLines; the last one
// shown ends in "…" when the text goes on.
QStringList wrapped(const QString &text, const QFont &font, QPaintDevice *device, qreal width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0)
        return lines;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lastStart = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The first line past maxLines is never kept. It replaces the last kept line with all text
        // from that line's start, elided to the width. Example: with maxLines 2 and text wrapping
        // to three lines, line two becomes the rest of the text cut with "…".
        if (lines.size() == maxLines) {
            lines.last() = QFontMetricsF(font, device).elidedText(text.mid(lastStart), Qt::ElideRight, width);
            break;
        }
        // Start of the most recently kept line, which the elision above begins from.
        lastStart = line.textStart();
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

class PageWriter {
public:
    PageWriter(QPdfWriter &writer, QPainter &painter, const Booklet &booklet)
        : m_writer(writer), m_painter(painter), m_booklet(booklet), m_pages(pageCount(booklet.entries.size()))
    {
    }

    void startPage(int page)
    {
        // The writer already holds the first page, so only later pages need newPage.
        if (page > 0)
            m_writer.newPage();
        const QRectF heading = units(headingBand());
        if (page == 0) {
            const QFont title = textFont(18, true);
            m_painter.setFont(title);
            // The title's height places the book's name directly below it.
            const qreal titleHeight = QFontMetricsF(title, &m_writer).height();
            drawLine(m_booklet.title, QRectF(heading.topLeft(), QSizeF(heading.width(), titleHeight)));
            // A booklet titled with the book's name names it once.
            if (m_booklet.bookName != m_booklet.title) {
                m_painter.setFont(textFont(10));
                drawLine(m_booklet.bookName, heading.adjusted(0, titleHeight, 0, 0));
            }
        } else {
            m_painter.setFont(textFont(9));
            // Later page titles are grey. The pen is set back to black so the page number and
            // records are not drawn grey.
            m_painter.setPen(Qt::darkGray);
            drawLine(m_booklet.title, heading);
            m_painter.setPen(Qt::black);
        }
        m_painter.setFont(textFont(9));
        m_painter.drawText(units(footBand()), Qt::AlignCenter, pageNumber(page + 1, m_pages));
    }

    void drawRecord(int position, const Entry &entry, const Picture &picture)
    {
        const QRectF cellArea = cell(position);
        // A 0.3 mm border, converted to device units like every other length.
        m_painter.setPen(QPen(QColor(176, 176, 176), 0.3 * kUnitsPerMillimetre));
        m_painter.drawRect(units(cellArea));
        m_painter.setPen(Qt::black);
        drawPicture(units(pictureBox(cellArea)), picture);
        drawText(units(textBox(cellArea)), entry);
    }

private:
    // One line of text at the top of area, cut short with "…" where it is too long.
    void drawLine(const QString &text, const QRectF &area)
    {
        const QFontMetricsF metrics(m_painter.font(), &m_writer);
        // The baseline sits one ascent below the area's top, so the glyph tops line up with the
        // area's top edge.
        m_painter.drawText(QPointF(area.left(), area.top() + metrics.ascent()),
                           metrics.elidedText(text, Qt::ElideRight, area.width()));
    }

    void drawPicture(const QRectF &box, const Picture &picture)
    {
        if (!picture.image.isNull()) {
            m_painter.drawImage(fitted(picture.image.size(), box), picture.image);
            return;
        }
        // The note takes one line at the bottom of the box, and the not-found picture is placed in
        // the space above it.
        const QFont noteFont = textFont(8);
        const qreal noteHeight = QFontMetricsF(noteFont, &m_writer).height();
        const QRectF above = box.adjusted(0, 0, 0, -noteHeight);
        const QSizeF natural = QSizeF(m_booklet.notFound.size()) * (kUnitsPerInch / kScreenPixelsPerInch);
        m_painter.drawImage(fitted(natural.boundedTo(above.size()), above), m_booklet.notFound);
        m_painter.setFont(noteFont);
        m_painter.setPen(QColor(160, 0, 0));
        const QFontMetricsF metrics(noteFont, &m_writer);
        m_painter.drawText(QRectF(box.left(), box.bottom() - noteHeight, box.width(), noteHeight), Qt::AlignCenter,
                           metrics.elidedText(picture.note, Qt::ElideMiddle, box.width()));
        m_painter.setPen(Qt::black);
    }

    // The number and name, the comment, then the item lines; the comment
    // takes what the item lines leave.
    void drawText(const QRectF &area, const Entry &entry)
    {
        const QFont nameFont = textFont(11, true);
        const QFont commentFont = textFont(9);
        const QFont itemFont = textFont(8.5);
        const qreal nameHeight = QFontMetricsF(nameFont, &m_writer).lineSpacing();
        const qreal commentHeight = QFontMetricsF(commentFont, &m_writer).lineSpacing();
        const qreal itemHeight = QFontMetricsF(itemFont, &m_writer).lineSpacing();

        qreal y = area.top();
        m_painter.setFont(nameFont);
        drawLine(QStringLiteral("No.%1　%2").arg(entry.number, entry.name), QRectF(area.left(), y, area.width(), nameHeight));
        y += nameHeight;

        // As many item lines as fit below the name line, counting from the area's bottom. Example:
        // six item lines with room for four draws only the first four.
        const int itemLines = std::min<int>(entry.itemLines.size(), int((area.bottom() - y) / itemHeight));
        const qreal itemsTop = area.bottom() - itemLines * itemHeight;
        m_painter.setFont(commentFont);
        // The comment gets whole lines between the name and the item lines' top; int truncation
        // drops a partial line.
        const int commentLines = int((itemsTop - y) / commentHeight);
        for (const QString &line : wrapped(entry.comment, commentFont, &m_writer, area.width(), commentLines)) {
            drawLine(line, QRectF(area.left(), y, area.width(), commentHeight));
            y += commentHeight;
        }
        m_painter.setFont(itemFont);
        // Items follow straight after the comment's last drawn line, so a short comment moves them
        // up from itemsTop.
        for (int i = 0; i < itemLines; ++i) {
            drawLine(entry.itemLines[i], QRectF(area.left(), y, area.width(), itemHeight));
            y += itemHeight;
        }
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    const Booklet &m_booklet;
    const int m_pages;
};

} // namespace

Outcome write(QIODevice *out, const Booklet &booklet, const Progress &progress, int threads)
{
    QPdfWriter writer(out);
    writer.setResolution(kUnitsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF());
    writer.setTitle(booklet.title);
    writer.setCreator(QStringLiteral("Tavinex-3"));
    QPainter painter;
    // A painter that cannot start on the device fails before anything is drawn.
    if (!painter.begin(&writer))
        return Outcome::Failed;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageWriter pages(writer, painter, booklet);

    // Every cell has the same size, so one picture box decides the decode size for all records,
    // whatever their position.
    const QRectF box = pictureBox(cell(0));
    const QList<Entry> &entries = booklet.entries;
    // The first page is started before any record, so an empty booklet still gets one page with
    // its heading and "1 / 1".
    pages.startPage(0);
    const bool finished = ordereddecoding::inOrder<Picture>(
        entries.size(), [&](int k) { return readPicture(entries[k], box); },
        [&](int k, Picture picture) {
            // Records 4, 8, ... open pages 1, 2, ...; k % kPerPage is the cell on that page.
            if (k > 0 && k % kPerPage == 0)
                pages.startPage(k / kPerPage);
            pages.drawRecord(k % kPerPage, entries[k], picture);
            // The progress callback is optional; it receives the number of records drawn so far
            // and may stop the run.
            return !progress || progress(k + 1);
        },
        threads);
    if (!finished)
        return Outcome::Cancelled;
    // Written only when the painter finishes the PDF; a failure there reports Failed.
    return painter.end() ? Outcome::Written : Outcome::Failed;
}

} // namespace booklet
