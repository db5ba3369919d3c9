/*
 * Computes the relative luminance of a colour and the contrast ratio of two colours, as WCAG 2
 * defines them. It also finds a colour near a wanted one that meets a minimum ratio on a
 * background. legible tests the wanted colour first, then mixes it in 5 % steps towards black or
 * white, checking each mix with ratio, which uses luminance.
 */
#include "platform/contrast.h"

#include <cmath>

namespace contrast {
namespace {

// One sRGB channel, 0 to 1, made linear.
double linear(double channel)
{
    // The sRGB curve is a straight line near black and a power curve above it: 0.5 becomes about
    // 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    // Each channel is interpolated and rounded: share 0.25 from 200 to 0 gives 150. The result is
    // opaque, whatever the alpha of from or to.
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of a and b does not matter. Black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legible(const QColor &wanted, const QColor &background, double minimum)
{
    if (ratio(wanted, background) >= minimum)
        return wanted.toRgb();
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a mid-grey background, either end may win.
    const QColor end = ratio(black, background) >= ratio(white, background) ? black : white;
    // Twenty steps of 5 %: the first that reads is still as near the wanted
    // colour as a person can tell apart.
    constexpr int kSteps = 20;
    // Shares run from 0.05 to 0.95. Share 1 would be end itself, which is returned below when no
    // step reads.
    for (int step = 1; step < kSteps; ++step) {
        const QColor tried = mixed(wanted.toRgb(), end, double(step) / kSteps);
        if (ratio(tried, background) >= minimum)
            return tried;
    }
    return end;
}

} // namespace contrast
