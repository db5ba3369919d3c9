#pragma once
// A large book for the crash-safety test: 991 long records. `version`
// changes every line, so that an old and a new file differ throughout.

#include "book/book_file.h"
#include "book/book_lines.h"

#include <QStringList>

namespace testsupport {

inline QStringList bigBookLines(int version)
{
    QStringList lines;
    for (int i = 0; i < bookfile::kItemCount; ++i)
        lines << booklines::buildClassLine(QStringLiteral("項目%1版%2").arg(i).arg(version), {"海辺", "林の中"});
    const QString comment = QString(12000, QChar(u'鳥'));
    for (int k = 1; k <= bookfile::kMaxRecords; ++k)
        lines << booklines::buildRecordLine({QString::number(k), comment + QString::number(version),
                                             QStringLiteral("IMG_%1.JPG").arg(k), QStringLiteral("名前")});
    return lines;
}

} // namespace testsupport
