/*
 * Builds the compare page and fills its table. show turns each record into one column and asks
 * comparison::itemRows to split the named items into differing and agreeing ones, which it writes
 * first in bold and then in grey. The picture row is filled later: show raises m_generation and
 * starts one pool task per column, and each task queues showPicture back with the generation it
 * began under. Clicks on a column's heading and on its picture both emit recordChosen with that
 * column.
 */
#include "help/compare_page.h"

#include "book/book_lines.h"
#include "lookup/comparison.h"
#include "platform/controls.h"
#include "platform/plain_text.h"
#include "platform/thumbnail_cache.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QThreadPool>

using controls::make;

namespace {

// With 1 record or with 7, show writes only the note and leaves the table with no rows or columns.
constexpr int kMostCompared = 6;
const QColor kAgreeing(0x6e, 0x6e, 0x6e);

} // namespace

ComparePage::ComparePage(QWidget *client, std::function<QImage()> notFound)
    : QObject(client), m_notFound(std::move(notFound))
{
    m_frame = make<QGroupBox>(client, "CompareFrame", 8400, 720, 7335, 8535);
    m_note = controls::label(m_frame, "CompareNote", {}, 240, 240, 6900, 600);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_table = make<QTableWidget>(m_frame, "CompareTable", 240, 900, 6870, 7395);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(true);
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    m_table->setIconSize(QSize(side, side));
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &ComparePage::recordChosen);
    // Only row 0, the picture row, chooses a record; clicks on item cells do nothing.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row == 0)
            emit recordChosen(column);
    });
    m_frame->hide();
}

void ComparePage::show(const QList<Record> &records, const std::array<QString, 10> &itemNames)
{
    // Raised before the table is cleared, so any thumbnail still on its way from an earlier call
    // no longer matches and is dropped in showPicture.
    ++m_generation;
    m_table->clear();
    const bool compared = records.size() >= 2 && records.size() <= kMostCompared;
    m_note->setText(compared ? QStringLiteral("ちがう項目を上に太字で、同じ項目を下に灰色で並べています。"
                                              "名前か写真をクリックすると、その記録を表示します。")
                             : QStringLiteral("一覧が2件から%1件のとき、並べてくらべられます。").arg(kMostCompared));
    if (!compared) {
        m_table->setRowCount(0);
        m_table->setColumnCount(0);
        return;
    }
    QStringList lines;
    for (const Record &record : records)
        lines << record.line;
    // Indices of the items that have a name: with names only at 0 and 3 this is {0, 3}, and the
    // table gets 1 + 2 rows.
    QList<int> named;
    for (int item = 0; item < int(itemNames.size()); ++item)
        if (!itemNames[item].isEmpty())
            named << item;
    const comparison::ItemRows rows = comparison::itemRows(lines, named);

    m_table->setColumnCount(int(records.size()));
    m_table->setRowCount(1 + int(named.size()));
    for (int column = 0; column < records.size(); ++column) {
        // The mark on a line of its own, so that the name stands whole.
        const Record &record = records.at(column);
        // The newline is added only when there is a mark; a record without one is headed by its
        // name alone.
        auto *heading = new QTableWidgetItem(record.mark.isEmpty() ? record.name : record.name + u'\n' + record.mark);
        heading->setToolTip(plaintext::tip(record.name + record.mark));
        m_table->setHorizontalHeaderItem(column, heading);
    }
    QStringList rowNames{QStringLiteral("写真")};
    const auto fill = [&](int row, int item, bool differing) {
        rowNames << itemNames[item];
        for (int column = 0; column < records.size(); ++column) {
            // Item i is read from the line's value kFirstValue + i.
            auto *cell = new QTableWidgetItem(booklines::recordValue(lines.at(column), booklines::kFirstValue + item));
            QFont font = cell->font();
            font.setBold(differing);
            cell->setFont(font);
            if (!differing)
                cell->setForeground(kAgreeing);
            m_table->setItem(row, column, cell);
        }
    };
    // Item rows start at 1 because row 0 holds the pictures; rowNames began with 写真 for that row,
    // and fill appends in the same order, so the labels line up.
    int row = 1;
    for (const int item : rows.differing)
        fill(row++, item, true);
    for (const int item : rows.agreeing)
        fill(row++, item, false);
    m_table->setVerticalHeaderLabels(rowNames);

    for (int column = 0; column < records.size(); ++column) {
        m_table->setItem(0, column, new QTableWidgetItem);
        // Thumbnails are read or made on another thread: a photo takes longer
        // to decode than the window may wait.
        const QString path = records.at(column).picture;
        const int generation = m_generation;
        // The QPointer lets the queued call see whether the page is gone before it ends. An empty
        // path skips the cache and yields a null image, which becomes the not-found picture.
        QThreadPool::globalInstance()->start([page = QPointer<ComparePage>(this), path, column, generation] {
            const QImage thumbnail =
                path.isEmpty() ? QImage() : thumbnailcache::thumbnail(path, thumbnailcache::Size::Normal);
            QMetaObject::invokeMethod(page, [page, thumbnail, column, generation] {
                if (page)
                    page->showPicture(column, thumbnail, generation);
            });
        });
    }
}

void ComparePage::showPicture(int column, const QImage &thumbnail, int generation)
{
    // A thumbnail whose generation is not the current one belongs to an older showing; it is
    // dropped before anything in the table is touched.
    if (generation != m_generation || !m_table->item(0, column))
        return;
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    // A null thumbnail means no path or an unreadable picture; notFound's drawing is scaled to fit
    // the same square, keeping its proportions.
    const QImage shown = thumbnail.isNull() ? m_notFound().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                            : thumbnail;
    m_table->item(0, column)->setData(Qt::DecorationRole, QPixmap::fromImage(shown));
}
