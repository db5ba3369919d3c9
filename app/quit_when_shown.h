#pragma once
// For timing the start-up from outside: with TAVINEX_QUIT_WHEN_SHOWN set, the
// program writes the moment the widget has been painted and shown to its
// standard output ("shown" and the monotonic clock's nanoseconds) and
// quits: the time it then takes to leave is not the start-up's. With ready
// given, the first paint after ready() holds is the one meant (a list
// painted with its entries, not empty before they came).

#include "app/after_first_paint.h"

#include <cstdio>
#include <ctime>

inline void quitWhenShown(QWidget *widget, std::function<bool()> ready = [] { return true; })
{
    if (!qEnvironmentVariableIsSet("TAVINEX_QUIT_WHEN_SHOWN"))
        return;
    afterFirstPaint(widget, std::move(ready), [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
