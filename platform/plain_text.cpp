/*
 * Turns tooltip text that Qt would read as markup into escaped text that shows as typed.
 */
#include "platform/plain_text.h"

#include <QTextDocument>

namespace plaintext {

QString tip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace plaintext
