/*
 * Registers this object's open slot as the desktop handler for its scheme, from construction until
 * destruction.
 */
#include "support/url_catcher.h"

#include <QDesktopServices>

namespace testsupport {

UrlCatcher::UrlCatcher(const QString &scheme) : m_scheme(scheme)
{
    QDesktopServices::setUrlHandler(m_scheme, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(m_scheme);
}

} // namespace testsupport
