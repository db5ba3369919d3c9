#include "app/main_window.h"
#include "app/quit_when_shown.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavinex3"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    // Japanese and Latin text look the same without OpenType shaping, which
    // is costly with this large font; scripts that need it are still shaped.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    QApplication::setFont(font);

    Form2 window;
    quitWhenShown(&window);
    window.show();
    return app.exec();
}
