#pragma once
// For timing the start-up from outside: with TAVINEX_QUIT_WHEN_SHOWN set, the
// program writes the moment its first window has been painted and shown to
// its standard output ("shown" and the monotonic clock's nanoseconds) and
// quits: the time it then takes to leave is not the start-up's.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

inline void quitWhenShown(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("TAVINEX_QUIT_WHEN_SHOWN"))
        return;
    struct Watcher : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Queued, so that the paint that is starting and its flush to
            // the screen are finished first.
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("shown %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
    };
    window->installEventFilter(new Watcher(window));
}
