#pragma once
// The pieces of the card pictures: suit symbols in three sizes, corner ranks, the court
// figures and the joker. '#' is drawn in the suit's colour; other letters have fixed colours.

#include "assets/bitmaps/raster.h"

enum class Suit { Hearts, Spades, Diamonds, Clubs };

// The card's outline and face, and the red of hearts and diamonds; the icon's ace shares them.
inline constexpr Rgb CardOutline = MakeRgb(36, 36, 36);
inline constexpr Rgb CardPaper = MakeRgb(255, 255, 255);
inline constexpr Rgb SuitRed = MakeRgb(214, 0, 20);

const Art& CornerRank(int rank);   // rank 0 ace .. 12 king; 5 wide, "10" 6 wide, all 7 high
const Art& CornerSuit(Suit suit);  // 5 x 6
const Art& PipArt(Suit suit);      // 7 x 8
const Art& CourtHalf(int rank);    // 19 x 20, the upper half of a jack (10), queen or king
const Art& JokerFigure();          // 21 x 31
const Art& JokerLetter(int index); // 3 x 5, "JOKER"

// Whether the point (u, v), both -1 .. 1 with v downwards, lies inside the large suit symbol.
bool InsideSuitShape(Suit suit, double u, double v);

// The colours of the letters in the court figures and the joker; a and c are the suit's
// robe colours.
std::vector<Palette> FigurePalette(Suit suit);
