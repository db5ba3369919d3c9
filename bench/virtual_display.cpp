/*
 * Starts a private Xvfb server in the constructor, takes the display number it writes on standard
 * output as the name, and terminates it in the destructor.
 */
#include "bench/virtual_display.h"

namespace bench {

VirtualDisplay::VirtualDisplay()
{
    // Xvfb picks a free display number and writes it to the descriptor given.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000))
        qFatal("Xvfb did not start: %s", qPrintable(m_server.errorString()));
    // Waits for a whole line with the number, or until 10 s pass without output; the empty check
    // below catches that case.
    while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
    }
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty())
        qFatal("Xvfb gave no display: %s", m_server.readAllStandardError().constData());
    // A reported 5 becomes ":5".
    m_name = QLatin1Char(':') + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    m_server.terminate();
    m_server.waitForFinished(5000);
}

} // namespace bench
