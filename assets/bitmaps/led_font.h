#pragma once
// The dot-matrix font of the LED displays: 5 dots wide, capitals 7 high, one row below the
// baseline for descenders. '#' is a lit dot.

#include "assets/bitmaps/raster.h"

// The glyph of a character code 32 .. 127, eight rows of five dots.
const Art& LedGlyph(int code);
