#pragma once
// What a player name may hold: characters that every file of the game can store. No control
// characters (a pasted line break, tab or NUL) and none that the settings file's code page,
// Windows-1252, lacks (an emoji, a Chinese letter).

#include <QString>

QString WithoutControls(const QString& name);
