#pragma once
// Numbers in the game's messages: at least `digits` digits, zero-padded ("00", "000000",
// "00000000"); a larger number shows all its digits.

#include <QString>

#include <cstdint>

inline QString DigitPattern(std::int64_t value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 10, QChar(u'0'));
}
