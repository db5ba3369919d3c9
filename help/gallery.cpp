// The gallery page 写真一覧 of the help panel: a thumbnail of each entry of
// List1, in its order, with the entry's name under it. It follows the list
// through every pick, search and reset, so the picks and what they leave
// can be seen side by side. Thumbnails are made only while the page is the
// one chosen.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "book/book_lines.h"
#include "help/gallery_model.h"
#include "lookup/look_up_step.h"
#include "platform/controls.h"
#include "platform/event_hook.h"
#include "platform/folder_pictures.h"
#include "platform/image_box.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QTimer>

using controls::make;

void Form2::createGalleryPage(QWidget *client)
{
    GalleryFrame = make<QGroupBox>(client, "GalleryFrame", 8400, 720, 7335, 8535);
    const int side = thumbnailcache::pixels(thumbnailcache::Size::Normal);
    // Room for a name of two lines under each picture.
    const QSize grid(side + 24, side + 2 * GalleryFrame->fontMetrics().lineSpacing() + 12);
    const auto size = devicePixelRatioF() > 1 ? thumbnailcache::Size::Large : thumbnailcache::Size::Normal;
    galleryModel = new GalleryModel([this] { return Image5->picture(); }, size, this);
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
    Gallery->setGridSize(grid);
    Gallery->setModel(galleryModel);
    refreshGallery();
    galleryModel->setActive(TabStrip1->currentIndex() == helppanel::kGalleryTab);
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
    connect(List1, &QListWidget::currentRowChanged, this,
            [this](int row) { Gallery->setCurrentIndex(galleryModel->index(row, 0)); });
    // The gallery shows what is listed: on the look-up screen what the step
    // lists, on Step 2 the dropped files of List1, refreshed once after each
    // event that changed its rows, however many it changed.
    connect(lookUpStep, &LookUpStep::resultChanged, this, &Form2::refreshGallery);
    auto *listChanged = new QTimer(Gallery);
    listChanged->setSingleShot(true);
    listChanged->setInterval(0);
    connect(listChanged, &QTimer::timeout, this, [this] {
        if (ScreenMode != Screen::LookUp)
            refreshGallery();
    });
    const QAbstractItemModel *list = List1->model();
    connect(list, &QAbstractItemModel::rowsInserted, listChanged, qOverload<>(&QTimer::start));
    connect(list, &QAbstractItemModel::rowsRemoved, listChanged, qOverload<>(&QTimer::start));
    connect(list, &QAbstractItemModel::modelReset, listChanged, qOverload<>(&QTimer::start));
    connect(list, &QAbstractItemModel::dataChanged, listChanged, qOverload<>(&QTimer::start));
}

void Form2::refreshGallery()
{
    QStringList names = listLines(List1);
    QStringList paths;
    switch (ScreenMode) {
    case Screen::LookUp: {
        // A record that misses one pick carries its mark here as in the list.
        names = lookUpStep->names();
        const QStringList marks = lookUpStep->marks();
        for (int row = 0; row < names.size(); ++row)
            names[row] += marks.at(row);
        paths = lookUpStep->picturePaths();
        break;
    }
    case Screen::Register:
        // The dropped files themselves.
        paths = names;
        break;
    case Screen::Start:
    case Screen::Make:
        // No pictures: every entry shows the not-found picture.
        paths = QStringList(names.size(), QString());
        break;
    }
    galleryModel->setEntries(names, paths);
    // The entry chosen in List1 stays the picture chosen here.
    Gallery->setCurrentIndex(galleryModel->index(List1->currentRow(), 0));
}

void Form2::Gallery_Click(int row)
{
    if (row < 0 || row >= List1->count())
        return;
    List1->setCurrentRow(row);
    List1_Click(row);
}
