#include "book/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp932 {
namespace {

// ICU knows the Windows table as "windows-932"; QStringConverter's own
// encodingForName does not, so the converters are built by name.
constexpr const char *kCodecName = "windows-932";

QStringDecoder makeDecoder()
{
    // Stateless: a lone lead byte at the very end must not vanish silently.
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    Q_ASSERT(decoder.isValid());
    return decoder;
}

QStringEncoder makeEncoder()
{
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid());
    return encoder;
}

bool roundTrips(const QString &text)
{
    return encodeExactly(text).has_value();
}

} // namespace

std::optional<QByteArray> encodeExactly(const QString &text)
{
    QStringEncoder encoder = makeEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    QStringDecoder decoder = makeDecoder();
    const QString back = decoder.decode(bytes);
    if (decoder.hasError() || back != text)
        return std::nullopt;
    return bytes;
}

Decoded decode(const QByteArray &bytes)
{
    QStringDecoder decoder = makeDecoder();
    Decoded result;
    result.text = decoder.decode(bytes);
    result.hadInvalidBytes = decoder.hasError();
    return result;
}

QString firstUnencodable(const QString &text)
{
    if (roundTrips(text))
        return {};
    // Some characters encode "without error" to bytes that decode to another
    // character, so each one is checked by a round trip of its own.
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!roundTrips(character))
            return character;
        i += length;
    }
    return {};
}

QByteArray encode(const QString &text)
{
    QStringEncoder encoder = makeEncoder();
    return encoder.encode(text);
}

} // namespace cp932
