// Saves a picture of the main window on each screen: `screenshot OUTDIR`.
// Used to look at the screens and to make the README's pictures.

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    Form2 window;
    window.show();
    auto shoot = [&](const QString &name) {
        QApplication::processEvents();
        window.grab().save(out + u'/' + name + QStringLiteral(".png"));
    };
    shoot(QStringLiteral("start"));
    window.findChild<QAction *>(QStringLiteral("zmk"))->trigger();
    shoot(QStringLiteral("step1"));
    window.findChild<QAction *>(QStringLiteral("zrg"))->trigger();
    shoot(QStringLiteral("step2"));
    window.findChild<QAction *>(QStringLiteral("zrs"))->trigger();
    shoot(QStringLiteral("step3"));
    return 0;
}
