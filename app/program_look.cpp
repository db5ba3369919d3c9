#include "app/program_look.h"

#include <QApplication>
#include <QFont>

void applyProgramLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    // Japanese and Latin text look the same without OpenType shaping, which
    // is costly with this large font; scripts that need it are still shaped.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    QApplication::setFont(font);
}
