#pragma once
// The font of every text the program shows, also used by the start-up
// benchmark's bare window, so that both pay for loading it.

#include <QFont>

inline QFont programFont()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    // Japanese and Latin text look the same without OpenType shaping, which
    // is costly with this large font; scripts that need it are still shaped.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    return font;
}
