#pragma once
// What shows the help panel: the window's width in twips, and the caption of
// Command7 (and of the menu entry ho), which says what a press does next.
// Everything that sets or reads them uses these. Whether the panel was
// opened is the window's HelpPanelOpen.

#include <QString>

namespace helppanel {

inline QString openCaption() { return QStringLiteral("ヘルプと拡張機能を開く"); }
inline QString closeCaption() { return QStringLiteral("ヘルプと拡張機能を閉じる"); }

constexpr int kNarrowWidth = 7800;
constexpr int kWideWidth = 16000;

// The tabs of TabStrip1, in order.
enum Tab { kExportTab, kEnlargedTab, kImageTab, kGuideTab, kGalleryTab, kCompareTab };

} // namespace helppanel
