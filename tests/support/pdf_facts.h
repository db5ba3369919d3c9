#pragma once
// What the tests read from a PDF file the program printed: how many pages
// it has and the size of its sheet.

#include <QByteArray>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace testsupport {

inline int pdfPageCount(const QByteArray &pdf)
{
    // "/Type /Pages" is the page tree, not a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

// The sheet's size in points, from the page's media box "0 0 w h".
inline QSizeF pdfSheet(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

} // namespace testsupport
