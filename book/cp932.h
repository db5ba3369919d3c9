#pragma once
// Code page 932 (Windows Japanese) text, the encoding of book files and
// exported pages. Decoding never fails: bytes that are not CP932 become a
// replacement character and are reported, so that they are never written
// back silently. Encoding is exact: a character that CP932 cannot hold is
// found before anything is written.

#include <QByteArray>
#include <QString>

#include <optional>

namespace cp932 {

struct Decoded {
    QString text;
    bool hadInvalidBytes = false;
};

Decoded decode(const QByteArray &bytes);

// The first character of text (one code point, possibly a surrogate pair)
// that has no CP932 form, or an empty string when every character has one.
QString firstUnencodable(const QString &text);

// The CP932 bytes of text when they read back as exactly text; none when a
// character has no CP932 form (firstUnencodable then tells which).
std::optional<QByteArray> encodeExactly(const QString &text);

// CP932 bytes of text. Call firstUnencodable first: characters without a
// CP932 form come out as substitutes here.
QByteArray encode(const QString &text);

} // namespace cp932
