#pragma once
// What a player name may hold. Typing and pasting drop what no one could mean in a name:
// control characters (a pasted line break, tab or NUL), line and paragraph separators and
// halves of surrogate pairs. A character that the files' code page, Windows-1252, lacks (an
// emoji, a Polish or Chinese letter) is seen, and the player dialog refuses the name.

#include <QString>

QString WithoutControls(const QString& name);

// A player name is kept to its first 32 characters.
inline constexpr qsizetype PlayerNameLength = 32;

// The first character of name that the game's files cannot store, a surrogate pair whole;
// empty when every one can be stored.
QString UnstorableCharacter(const QString& name);
