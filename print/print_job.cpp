#include "print/print_job.h"

#include <QLibrary>

namespace printjob {
namespace {

// IPP status codes below this one tell success, information or a redirection.
constexpr int kFirstError = 0x0400;

} // namespace

QString lastRefusal()
{
    // The library Qt's print support has loaded already: nothing new is loaded.
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto reason = reinterpret_cast<const char *(*)()>(cups.resolve("cupsLastErrorString"));
    if (!status)
        return {};
    const int code = status();
    if (code < kFirstError)
        return {};
    const char *text = reason ? reason() : nullptr;
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("IPP 0x%1").arg(code, 4, 16, QLatin1Char('0'));
}

} // namespace printjob
