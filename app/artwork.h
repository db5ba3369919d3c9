#pragma once
// The program's pictures, drawn in code for this program: the title picture
// of the start screen, the three step icons, the logo, the not-found
// picture, the mouse that invites a right click and the "LIST" arrow.

#include <QImage>
#include <QSize>

namespace artwork {

// The title picture drawn at the given size in device pixels, so that the
// start screen shows it without scaling.
QImage titlePicture(QSize size);
// Both drawn square at the given size in device pixels.
QImage stepIcon(int step, int size);   // step 1, 2 or 3
QImage logo(int size);
QImage notFoundPicture();
QImage mousePicture();
constexpr QSize kMousePictureSize{240, 173};
QImage listArrow();

} // namespace artwork
