// The gallery page 写真一覧 of the help panel: a thumbnail of each entry of
// List1, in its order, with the entry's name under it. It follows the list
// through every pick, search and reset, so the picks and what they leave
// can be seen side by side. Thumbnails are made only while the page is the
// one chosen.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "book/book_lines.h"
#include "help/gallery_model.h"
#include "platform/controls.h"
#include "platform/event_hook.h"
#include "platform/folder_pictures.h"
#include "platform/image_box.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

using controls::make;

namespace {

// The part of rect, in widget's coordinates, on the screens: a window
// larger than its screen leaves some of it off.
QRect partOnScreen(const QWidget *widget, const QRect &rect)
{
    const QRect desktop = widget->screen()->virtualGeometry();
    const QRect part = rect & QRect(widget->mapFromGlobal(desktop.topLeft()), desktop.size());
    return part.isEmpty() ? rect : part;
}

// The rows whose squares are on screen, first to last.
QList<int> rowsOnScreen(const QListView *gallery)
{
    const QRect shown = partOnScreen(gallery->viewport(), gallery->viewport()->rect());
    const QAbstractItemModel *model = gallery->model();
    const auto rectOf = [&](int row) { return gallery->visualRect(model->index(row, 0)); };
    // The squares fill the view line by line in the order of the rows: the
    // first line on screen is found by halving.
    int first = 0;
    for (int count = model->rowCount(); count > 0;) {
        const int half = count / 2;
        if (rectOf(first + half).bottom() < shown.top()) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    QList<int> rows;
    for (int row = first; row < model->rowCount(); ++row) {
        const QRect rect = rectOf(row);
        if (rect.top() > shown.bottom())
            break;
        if (rect.intersects(shown))
            rows << row;
    }
    return rows;
}

} // namespace

void Form2::createGalleryPage(QWidget *client)
{
    constexpr int kLeft = 120;
    constexpr int kTop = 240;
    constexpr int kWidth = 7095;
    constexpr int kHeight = 8175;
    GalleryFrame = make<QGroupBox>(client, "GalleryFrame", 8400, 720, 7335, 8535);
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    // Room for a name of two lines under each picture.
    const QSize grid(side + 24, side + 2 * GalleryFrame->fontMetrics().lineSpacing() + 12);
    // The thumbnails on screen before the view is scrolled are read first.
    const QRect viewRect(twips::toPixels(kLeft), twips::toPixels(kTop), twips::toPixels(kWidth),
                         twips::toPixels(kHeight));
    // The view lays out as many pictures across as fit; a window cut by
    // its screen shows only the first columns of each line.
    const QSize shown = partOnScreen(GalleryFrame, viewRect).size();
    const auto across = [](int length, int step) { return (length + step - 1) / step; };
    const int laidOut = std::max(1, viewRect.width() / grid.width());
    const int columns = std::clamp(across(shown.width(), grid.width()), 1, laidOut);
    QList<int> firstScreen;
    for (int line = 0; line < across(shown.height(), grid.height()); ++line)
        for (int column = 0; column < columns; ++column)
            firstScreen << line * laidOut + column;
    const auto size = devicePixelRatioF() > 1 ? thumbnailcache::Size::Large : thumbnailcache::Size::Normal;
    galleryModel = new GalleryModel(List1->model(), [this](int first, int count) { return listedPictures(first, count); },
                                    [this] { return Image5->picture(); }, size, firstScreen, this);
    // Made as its tab is chosen, the first thumbnails are read while the
    // page is made.
    galleryModel->setActive(TabStrip1->currentIndex() == helppanel::kGalleryTab);
    Gallery = make<QListView>(GalleryFrame, "Gallery", kLeft, kTop, kWidth, kHeight);
    Gallery->setViewMode(QListView::IconMode);
    Gallery->setMovement(QListView::Static);
    Gallery->setResizeMode(QListView::Adjust);
    Gallery->setUniformItemSizes(true);
    Gallery->setWordWrap(true);
    Gallery->setDragDropMode(QAbstractItemView::NoDragDrop);
    Gallery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gallery->setSelectionMode(QAbstractItemView::SingleSelection);
    Gallery->setIconSize(QSize(side, side));
    Gallery->setGridSize(grid);
    Gallery->setModel(galleryModel);
    GalleryFrame->hide();
}

void Form2::connectGallery()
{
    connect(Gallery, &QListView::clicked, this, [this](const QModelIndex &index) { Gallery_Click(index.row()); });
    // Enter shows the picture the arrow keys moved to; a double-click is
    // not taken for a second click.
    new EventHook(Gallery, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !Gallery->currentIndex().isValid())
            return false;
        Gallery_Click(Gallery->currentIndex().row());
        return true;
    });
    // What comes on screen is made first, as it is painted.
    new EventHook(Gallery->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::Paint)
            galleryModel->showRows(rowsOnScreen(Gallery));
        return false;
    });
    // The entry chosen in List1 is the picture chosen here.
    const auto chooseRow = [this](int row) { Gallery->setCurrentIndex(galleryModel->index(row, 0)); };
    connect(List1, &QListWidget::currentRowChanged, this, chooseRow);
    chooseRow(List1->currentRow());
}

void Form2::Gallery_Click(int row)
{
    if (row < 0 || row >= List1->count())
        return;
    List1->setCurrentRow(row);
    List1_Click(row);
}

QStringList Form2::listedPictures(int first, int count) const
{
    QStringList paths;
    switch (ScreenMode) {
    case Screen::Register:
        return listLines(List1).mid(first, count);
    case Screen::LookUp: {
        // The names as the book gives them: listing the folder to find a
        // name written in another case took a millisecond of the tab's
        // click; the thumbnails' threads look for such a name instead.
        QString folder = openBookFolder();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        const int past = first + std::clamp(count, 0, std::max(0, List3->count() - first));
        for (int row = first; row < past; ++row) {
            const QString name = booklines::recordValue(List3->item(row)->text(), booklines::kFileName);
            // A name with a folder part is no picture of the book.
            paths << (FolderPictures::isPlainName(name) ? folder + name : QString());
        }
        return paths;
    }
    case Screen::Start:
    case Screen::Make:
        break;
    }
    // No pictures: every entry shows the not-found picture.
    const int past = first + std::clamp(count, 0, std::max(0, List1->count() - first));
    for (int row = first; row < past; ++row)
        paths << QString();
    return paths;
}
