#pragma once
// The help panel's page 写真一覧 (GalleryFrame): a thumbnail of each listed
// entry, in the list's order, with its name under it. What it shows and what
// a click does are the window's (gallery.cpp).

#include <QImage>

#include <functional>

class GalleryModel;
class QGroupBox;
class QListView;
class QWidget;

class GalleryPage {
public:
    // Made hidden in client, at the panel's page place. notFound draws the
    // picture of an entry whose picture cannot be read.
    GalleryPage(QWidget *client, std::function<QImage()> notFound);

    QGroupBox *GalleryFrame = nullptr;
    QListView *Gallery = nullptr;
    GalleryModel *model = nullptr;
};
