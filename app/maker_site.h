#pragma once
// The maker's web site, opened by the start screen's fourth button.

#include <QUrl>

namespace app {
inline const QUrl kMakerSite{QStringLiteral("https://morivan-kobo.example/tavinex/")};
}
