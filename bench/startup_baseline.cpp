// The start-up baseline: a bare QApplication showing a QMainWindow with one
// line of Japanese text in the program's font, as large as the program's
// window when its size is given ("520x663"), quitting on the same signal as
// the program when TAVINEX_QUIT_WHEN_SHOWN is set.

#include "app/program_font.h"
#include "app/quit_when_shown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *line = new QLabel(QStringLiteral("写真でつくる自分の図鑑"), &window);
    line->setFont(programFont());
    window.setCentralWidget(line);
    if (const QStringList size = app.arguments().value(1).split(u'x'); size.size() == 2)
        window.resize(size.at(0).toInt(), size.at(1).toInt());
    quitWhenShown(&window);
    window.show();
    return app.exec();
}
