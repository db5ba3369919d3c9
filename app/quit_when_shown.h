#pragma once
// For timing the start-up from outside: with TAVINEX_QUIT_WHEN_SHOWN set, the
// program quits as soon as its first window has been painted, so that the
// whole process's run time is the time until the start screen was shown.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

inline void quitWhenShown(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("TAVINEX_QUIT_WHEN_SHOWN"))
        return;
    struct Watcher : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The quit is queued, so the paint that is starting finishes first.
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }
    };
    window->installEventFilter(new Watcher(window));
}
