#pragma once
// What the looping ini_writer saves, so that a test can tell a whole generation from a torn one.

#include "rules/hand_line.h"

#include <QString>

#include <string>

inline constexpr int LoopKeys = 200;

inline QString LoopValue(int generation) {
    return QStringLiteral("%1-").arg(generation) + QString(100, u'x');
}

// The hand n of a player that the history's writers save.
inline HandLine HistoryHand(const std::string& player, int n) {
    return {1767225600 + n, player, {}, 1 + n % 20, 1, static_cast<HandClass>(n % 3), n % 3, {}};
}
