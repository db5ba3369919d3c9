#pragma once
// Rules of the look-up lists that have something to compute.

#include <QString>

namespace lookup {

// "データ総数 " and the count written with a leading blank, as a number
// with room for a sign: two blanks in all before the digits.
inline QString dataCountCaption(int count)
{
    return QStringLiteral("データ総数  %1").arg(count);
}

} // namespace lookup
