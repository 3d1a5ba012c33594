#pragma once
// The HOLD lamps of the hold buttons: 64 x 10 pictures of two 32 x 10 glyphs, the left shown
// while the button is enabled, the right (grey, embossed) while it is disabled. The word is the
// interface language's (TIENI in Italian), in the lamp's own capitals.

#include <QImage>
#include <QString>

// One glyph, the enabled button's.
inline constexpr int HoldLampWidth = 32;
inline constexpr int HoldLampHeight = 10;

// The lamp's word in the interface's language, and how many pixels wide the lamp draws it
// (letters it has no capital for left out); a word fits when it is at most 28.
QString HoldLampWord();
int HoldLampWordWidth(const QString& word);

// Yellow HOLD outlined in red inside a maroon outline, olive in the O and the D, on silver.
const QImage& HoldLampLit();
// Maroon HOLD on silver.
const QImage& HoldLampUnlit();
