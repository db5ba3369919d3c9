#pragma once
// Names, values, comments and paths are shown as typed, never as markup.
// A tooltip has no text format of its own: Qt takes its text for rich text
// when the text looks like markup (Qt::mightBeRichText), so a record named
// "<img src=…>" would show a picture from anywhere on the disk, or read
// a device without end.

#include <QString>

namespace plaintext {

// text as a tooltip shows it as typed: itself when Qt takes it for plain
// text; otherwise escaped, in a paragraph that neither wraps nor drops
// blanks, so that it looks as the same text shown plain.
QString tip(const QString &text);

} // namespace plaintext
