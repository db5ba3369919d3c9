#pragma once
// An X display of the benchmark's own, served by Xvfb while the object
// lives, so that start-up can be timed on the platform people run.

#include <QProcess>
#include <QString>

namespace bench {

class VirtualDisplay
{
public:
    VirtualDisplay();   // fatal when Xvfb does not start
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    QString name() const { return m_name; }   // as DISPLAY wants it, ":N"

private:
    QProcess m_server;
    QString m_name;
};

} // namespace bench
