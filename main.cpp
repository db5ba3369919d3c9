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
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    QApplication::setFont(font);

    Form2 window;
    quitWhenShown(&window);
    window.show();
    return app.exec();
}
