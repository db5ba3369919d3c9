// Writes the program's icon for the desktop entry: `make_icon FILE.png`.

#include "app/artwork.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return argc > 1 && artwork::logo(256).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
