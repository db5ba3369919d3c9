/*
 * Fits a picture into the 3800×2900 twip record area: a 1000×2000 picture gives 1450×2900.
 */
#include "register/picture_fit.h"

#include <QtGlobal>

namespace picturefit {

QSize recordPicture(int w, int h)
{
    if (w <= 0 || h <= 0)
        return {3800, 2900};
    if (h > w)
        return {qRound(w * 2900.0 / h), 2900};
    return {3800, qRound(h * 3800.0 / w)};
}

} // namespace picturefit
