// The start-up baseline: a bare QApplication showing an empty QMainWindow,
// quitting on the same signal as the program when TAVINEX_QUIT_WHEN_SHOWN is set.

#include "app/quit_when_shown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    quitWhenShown(&window);
    window.show();
    return app.exec();
}
