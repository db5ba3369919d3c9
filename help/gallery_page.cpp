/*
 * Builds the hidden gallery page: a group box holding an icon-mode list view that shows a
 * GalleryModel's pictures in fixed grid cells, with wrapped names under them. The icon side comes
 * from the thumbnail cache's normal size. The model is given large thumbnails on screens with a
 * device pixel ratio above 1.
 */
#include "help/gallery_page.h"

#include "help/gallery_model.h"
#include "platform/controls.h"
#include "platform/thumbnail_cache.h"

#include <QGroupBox>
#include <QListView>

using controls::make;

GalleryPage::GalleryPage(QWidget *client, std::function<QImage()> notFound)
{
    GalleryFrame = make<QGroupBox>(client, "GalleryFrame", 8400, 720, 7335, 8535);
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    // Room for a name of two lines under each picture.
    const QSize grid(side + 24, side + 2 * GalleryFrame->fontMetrics().lineSpacing() + 12);
    const auto size = client->devicePixelRatioF() > 1 ? thumbnailcache::Size::Large : thumbnailcache::Size::Normal;
    model = new GalleryModel(std::move(notFound), size, GalleryFrame);
    Gallery = make<QListView>(GalleryFrame, "Gallery", 120, 240, 7095, 8175);
    Gallery->setViewMode(QListView::IconMode);
    Gallery->setMovement(QListView::Static);
    Gallery->setResizeMode(QListView::Adjust);
    Gallery->setUniformItemSizes(true);
    Gallery->setWordWrap(true);
    Gallery->setDragDropMode(QAbstractItemView::NoDragDrop);
    Gallery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gallery->setSelectionMode(QAbstractItemView::SingleSelection);
    Gallery->setIconSize(QSize(side, side));
    // With a side of 96 and a line spacing of 16, for example, each cell is 120 by 140 pixels.
    Gallery->setGridSize(grid);
    Gallery->setModel(model);
    GalleryFrame->hide();
}
