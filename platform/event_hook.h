#pragma once
// Hands the events of one object to a function, which returns true to keep
// the object from seeing the event. Lives as long as the object.

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

class EventHook : public QObject {
public:
    EventHook(QObject *target, std::function<bool(QEvent *)> handler)
        : QObject(target), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_handler(event); }

private:
    std::function<bool(QEvent *)> m_handler;
};
