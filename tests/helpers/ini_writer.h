#pragma once
// What the looping ini_writer saves, so that a test can tell a whole generation from a torn one.

#include <QString>

inline constexpr int LoopKeys = 200;

inline QString LoopValue(int generation) {
    return QStringLiteral("%1-").arg(generation) + QString(100, u'x');
}
