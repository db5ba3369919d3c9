#pragma once
// Positions and sizes are given in twips, 15 to one logical pixel; Qt scales
// logical pixels for high-DPI screens. A widget placed in twips remembers
// the exact twips, so that rules computed in twips read back unrounded.

#include <QRect>
#include <QWidget>

namespace twips {

constexpr int kPerPixel = 15;

inline int toPixels(double value) { return qRound(value / kPerPixel); }
inline int fromPixels(int pixels) { return pixels * kPerPixel; }

// Places w at left, top with width and height, all in twips.
void place(QWidget *w, int left, int top, int width, int height);

// The twips given to place(), or the widget's pixel geometry in twips.
QRect rect(const QWidget *w);

inline int left(const QWidget *w) { return rect(w).left(); }
inline int top(const QWidget *w) { return rect(w).top(); }
inline int width(const QWidget *w) { return rect(w).width(); }
inline int height(const QWidget *w) { return rect(w).height(); }

void setTop(QWidget *w, int value);
void setWidth(QWidget *w, int value);
void setHeight(QWidget *w, int value);

} // namespace twips
