#pragma once
// What a player name may hold: no control characters (a pasted line break, tab or NUL), no
// line or paragraph separator and no half of a surrogate pair, so that every file can store it.

#include <QString>

QString WithoutControls(const QString& name);
