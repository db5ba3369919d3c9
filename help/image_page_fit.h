#pragma once
// The size of the picture on the image page, in twips.

#include <QSize>

namespace imagepage {

// Image9 for a picture of width w and height h (Picture2's size): 2600 high
// when the picture is at least that high, otherwise its own size; in both
// cases no wider than 3600, so that it stays inside the page. Proportions
// are kept.
QSize shownSize(int w, int h);

} // namespace imagepage
