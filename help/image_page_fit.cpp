/*
 * Fits a picture's twip size: the height is capped at 2600 first, then the width at 3600, with
 * proportions kept.
 */
#include "help/image_page_fit.h"

#include <QtGlobal>

namespace imagepage {
namespace {

constexpr int kMaxHeight = 2600;
constexpr int kMaxWidth = 3600;

} // namespace

QSize shownSize(int w, int h)
{
    QSize size(w, h);
    if (h >= kMaxHeight)
        size = QSize(qRound(double(kMaxHeight) * w / h), kMaxHeight);
    // 7200×2600 stays 2600 high, then becomes 3600×1300.
    if (size.width() > kMaxWidth)
        size = QSize(kMaxWidth, qRound(double(kMaxWidth) * size.height() / size.width()));
    return size;
}

} // namespace imagepage
