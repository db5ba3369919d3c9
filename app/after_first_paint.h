#pragma once
// Runs work once a widget has been painted: queued after its first paint
// that begins while ready() holds, so that the paint and its flush to the
// screen are finished first. A window shows something at once and does
// its longer work after; a timer from outside stops when what a person
// waits for is on screen.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void afterFirstPaint(QWidget *widget, std::function<bool()> ready, std::function<void()> work)
{
    struct Watcher : QObject {
        Watcher(QObject *parent, std::function<bool()> ready, std::function<void()> work)
            : QObject(parent), m_ready(std::move(ready)), m_work(std::move(work))
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && m_ready()) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(m_work));
                deleteLater();
            }
            return false;
        }
        std::function<bool()> m_ready;
        std::function<void()> m_work;
    };
    widget->installEventFilter(new Watcher(widget, std::move(ready), std::move(work)));
}
