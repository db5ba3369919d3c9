// Writes the program's icon for the desktop entry at the sizes of the
// icon theme: `make_icon FOLDER` writes FOLDER/tavinex3-48.png, -128 and -256
// (resources/icons/; the scalable one, tavinex3.svg, is drawn by hand after
// the same picture).

#include "app/artwork.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : {48, 128, 256})
        if (!artwork::logo(size).save(folder.filePath(QStringLiteral("tavinex3-%1.png").arg(size))))
            return 1;
    return 0;
}
