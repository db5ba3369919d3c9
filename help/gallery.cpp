// The gallery page 写真一覧 of the help panel: a thumbnail of each entry of
// List1, in its order, with the entry's name under it. It follows the list
// through every pick, search and reset, so the picks and what they leave
// can be seen side by side. Thumbnails are made only while the page is the
// one chosen.

#include "app/main_window.h"

#include "help/gallery_model.h"
#include "help/gallery_page.h"
#include "help/help_panel.h"
#include "lookup/look_up_step.h"
#include "platform/event_hook.h"

#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QTimer>

void Form2::connectGallery()
{
    QListView *Gallery = m_helpPanel->galleryPage().Gallery;
    GalleryModel *model = m_helpPanel->galleryPage().model;
    connect(Gallery, &QListView::clicked, this, [this](const QModelIndex &index) { Gallery_Click(index.row()); });
    // Enter shows the picture the arrow keys moved to; a double-click is
    // not taken for a second click.
    new EventHook(Gallery, [this, Gallery](QEvent *event) {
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
            [Gallery, model](int row) { Gallery->setCurrentIndex(model->index(row, 0)); });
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
    refreshGallery();
}

void Form2::refreshGallery()
{
    if (!m_helpPanel || !m_helpPanel->hasPage(helppanel::kGalleryTab))
        return;
    const GalleryPage &page = m_helpPanel->galleryPage();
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
    page.model->setEntries(names, paths);
    // The entry chosen in List1 stays the picture chosen here.
    page.Gallery->setCurrentIndex(page.model->index(List1->currentRow(), 0));
}

void Form2::Gallery_Click(int row)
{
    if (row < 0 || row >= List1->count())
        return;
    List1->setCurrentRow(row);
    List1_Click(row);
}
