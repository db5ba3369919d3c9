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
#include "platform/image_box.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>

#include <algorithm>

using controls::make;

void Form2::createGalleryPage(QWidget *client)
{
    constexpr int kWidth = 7095;
    constexpr int kHeight = 8175;
    GalleryFrame = make<QGroupBox>(client, "GalleryFrame", 8400, 720, 7335, 8535);
    Gallery = make<QListView>(GalleryFrame, "Gallery", 120, 240, kWidth, kHeight);
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    // Room for a name of two lines under each picture.
    const QSize grid(side + 24, side + 2 * Gallery->fontMetrics().lineSpacing() + 12);
    // The thumbnails the view shows before it is scrolled are read first.
    const int columns = std::max(1, twips::toPixels(kWidth) / grid.width());
    const int rows = (twips::toPixels(kHeight) + grid.height() - 1) / grid.height();
    const auto size = devicePixelRatioF() > 1 ? thumbnailcache::Size::Large : thumbnailcache::Size::Normal;
    galleryModel = new GalleryModel(List1->model(), [this] { return listedPictures(); },
                                    [this] { return Image5->picture(); }, size, columns * rows, this);
    // Made as its tab is chosen, the first thumbnails are read while the
    // page is made.
    galleryModel->setActive(TabStrip1->currentIndex() == helppanel::kGalleryTab);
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

QStringList Form2::listedPictures() const
{
    QStringList paths;
    switch (ScreenMode) {
    case Screen::Register:
        return listLines(List1);
    case Screen::LookUp: {
        // The names as the book gives them: listing the folder to find a
        // name written in another case took a millisecond of the tab's
        // click; the thumbnails' threads look for such a name instead.
        QString folder = openBookFolder();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        paths.reserve(List3->count());
        for (int row = 0; row < List3->count(); ++row) {
            const QString name = booklines::recordValue(List3->item(row)->text(), booklines::kFileName);
            paths << (name.isEmpty() ? QString() : folder + name);
        }
        return paths;
    }
    case Screen::Start:
    case Screen::Make:
        break;
    }
    // No pictures: every entry shows the not-found picture.
    for (int row = 0; row < List1->count(); ++row)
        paths << QString();
    return paths;
}
