#pragma once
// The card sheet: 14 x 4 cells of 42 x 50, each card the left 39 x 50 of its cell. Ranks by
// column (ace first), suits by row; the back at column 13 row 0, the joker at column 13 row 1.
// Corners, gaps and unused cells are the transparent purple.

#include "assets/bitmaps/raster.h"

Raster MakeCardSheet();
