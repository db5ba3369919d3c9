#pragma once
// What tells whether the help panel is open: the caption of Command7 (and of
// the menu entry ho), and the window's width in twips. Everything that sets
// or reads them uses these.

#include <QString>

namespace helppanel {

inline QString openCaption() { return QStringLiteral("ヘルプと拡張機能を開く"); }
inline QString closeCaption() { return QStringLiteral("ヘルプと拡張機能を閉じる"); }

constexpr int kNarrowWidth = 7800;
constexpr int kWideWidth = 16000;

} // namespace helppanel
