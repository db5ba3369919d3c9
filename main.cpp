#include "app/main_window.h"
#include "app/program_look.h"
#include "app/quit_when_shown.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavinex3"));
    applyProgramLook();

    Form2 window;
    quitWhenShown(&window);
    window.show();
    return app.exec();
}
