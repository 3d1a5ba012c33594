#pragma once
// The HOLD lamps of the hold buttons: 64 x 10 pictures of two 32 x 10 glyphs, the left shown
// while the button is enabled, the right (grey, embossed) while it is disabled.

#include <QImage>

// One glyph, the enabled button's.
inline constexpr int HoldLampWidth = 32;
inline constexpr int HoldLampHeight = 10;

// Yellow HOLD outlined in red inside a maroon outline, olive in the O and the D, on silver.
const QImage& HoldLampLit();
// Maroon HOLD on silver.
const QImage& HoldLampUnlit();
