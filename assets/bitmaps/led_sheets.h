#pragma once
// The LED displays' glyph sheets and background patterns. Dots sit on a grid of 2 pixels, so a
// glyph placed at an even position lines up with the dots of the pattern around it.

#include "assets/bitmaps/raster.h"

#include <array>

struct LedColours {
    // The four pixels of a dot, left to right and top to bottom.
    std::array<Rgb, 4> Lit;
    std::array<Rgb, 4> Unlit;
};

// 16 cells of 14 x 18 to a row, characters 32 .. 127 in six rows.
Raster MakeLetters(const LedColours& colours);
// 8 x 8: four by four unlit dots.
Raster MakeBrush(const LedColours& colours);

const LedColours& MainLedColours();
const LedColours& StatusLedColours();
