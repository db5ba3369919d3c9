#pragma once
// How well text reads on its background, measured as the web's
// accessibility guidelines (WCAG 2) do: the ratio of the two colours'
// relative luminances, each plus 0.05, from 1 : 1 (the same colour) to
// 21 : 1 (black on white). Small text wants at least 4.5 : 1.

#include <QColor>

namespace contrast {

constexpr double kSmallText = 4.5;

// The relative luminance of a colour of the sRGB space, from 0 (black) to 1
// (white).
double luminance(const QColor &color);

// The contrast ratio of two colours, the lighter one's luminance first.
double ratio(const QColor &a, const QColor &b);

// wanted where it reads on background with at least minimum : 1; otherwise
// wanted taken step by step towards black or white, whichever of them reads
// better on background, until it does (or is black or white).
QColor legible(const QColor &wanted, const QColor &background, double minimum = kSmallText);

} // namespace contrast
