#pragma once
// A tooltip that shows its text as it is. Qt takes a tooltip that looks like
// markup for rich text: a name such as "<img src=…>" would be drawn as a
// picture read from that file. Escaped inside rich text of its own, every
// character shows as typed, on one line as a plain tooltip stands.

#include <QString>

inline QString plainTip(const QString &text)
{
    return text.isEmpty() ? QString()
                          : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}
