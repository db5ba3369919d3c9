#pragma once
// The gallery page's model, found through its view, for the tests and the
// benchmarks alike: the page must have been shown once.

#include "help/gallery_model.h"
#include "support/find_control.h"

#include <QListView>

namespace testsupport {

inline GalleryModel *galleryModel(QWidget *window)
{
    return qobject_cast<GalleryModel *>(control<QListView>(window, QStringLiteral("Gallery"))->model());
}

} // namespace testsupport
