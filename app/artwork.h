#pragma once
// The program's pictures, drawn in code for this program: the title picture
// of the start screen, the three step icons, the logo, the not-found
// picture, the mouse that invites a right click and the "LIST" arrow.

#include <QImage>

namespace artwork {

QImage titlePicture();
QImage stepIcon(int step);   // 1, 2 or 3
QImage logo(int size = 96);
QImage notFoundPicture();
QImage mousePicture();
QImage listArrow();

} // namespace artwork
