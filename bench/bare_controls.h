#pragma once
// Bare controls like those the program shows: the limits of the figures
// whose result is a screen show the same kinds, texts and places with
// nothing of the program's code.

#include <QList>

class QWidget;

namespace bench {

// A control like control, of the same kind and with the same text, where
// control stands in its window: the bare work of showing it.
QWidget *bareLike(const QWidget *control, QWidget *window);

// The named controls a person sees in the window: those the program made.
QList<const QWidget *> controlsShown(const QWidget *window);

} // namespace bench
