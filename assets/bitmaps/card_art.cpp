/*
 * Holds the card pictures and hands them out by rank, suit or index. Small symbols and figures are
 * tables of strings, returned by reference; the large suit symbols are formulas that test one
 * point at a time, so they can be sampled at any size. The suit tables are indexed by the value of
 * Suit, so their order must stay that of the enum. FigurePalette colours the letters of the court
 * and joker art, and a letter used there without an entry makes DrawArt throw.
 */
#include "assets/bitmaps/card_art.h"

#include <array>
#include <cmath>

namespace {

// Ace to king, the order CornerRank counts in. The ten is one dot wider than the rest to fit two
// digits, so code that places a rank from the right edge has to ask ArtWidth.
const std::array<Art, 13> Ranks{{
    {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"},
    {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "...#.", "..#..", "..#..", "..#.."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
    {".#.###", "##.#.#", ".#.#.#", ".#.#.#", ".#.#.#", ".#.#.#", ".#.###"},
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
}};

// Hearts, spades, diamonds, clubs. All rows of an entry must be equally long, as DrawArt throws on
// a ragged one.
const std::array<Art, 4> CornerSuits{{
    {".....", "##.##", "#####", "#####", ".###.", "..#.."},
    {"..#..", ".###.", "#####", "#####", "..#..", ".###."},
    {"..#..", ".###.", "#####", "#####", ".###.", "..#.."},
    {".###.", ".###.", "##.##", "#####", "..#..", ".###."},
}};

// Same suit order as CornerSuits. The places in PipPlaces are worked out for 7 x 8 art, so a
// change of size here needs new places there.
const std::array<Art, 4> Pips{{
    {".##.##.", "#######", "#######", "#######", "#######", ".#####.", "..###..", "...#..."},
    {"...#...", "..###..", ".#####.", "#######", "#######", ".##.##.", "...#...", "..###.."},
    {"...#...", "..###..", ".#####.", "#######", "#######", ".#####.", "..###..", "...#..."},
    {"..###..", ".#####.", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},
}};

// Jack: cap with a feather; queen: tiara and long hair; king: crown and beard.
// clang-format off
const std::array<Art, 3> Courts{{
    {
        "..e.........gg.....",
        ".eee..aaaaaagg.....",
        ".eee.aaaaaaaag.....",
        "..h.yyyyyyyyyyy....",
        "..h.hsssssssssh....",
        "..h.hsskssskssh....",
        "..h.hssssnssssh....",
        "..h.hsssssssssh....",
        "..h.hsssrrrsssh....",
        "..h..hsssssssh.....",
        "..h...ksssssk......",
        "..ccccccwwwcccccc..",
        ".cccccccwwwccccccc.",
        "ccccccccayacccccccc",
        "caacccccayacccccaac",
        "caacccccaaacccccaac",
        "ccccccccayacccccccc",
        "yyyyyyyyyyyyyyyyyyy",
        "aaaaaaaaaaaaaaaaaaa",
        "ccccccccccccccccccc",
    },
    {
        ".........y.........",
        "........yay........",
        ".......yyyyy.......",
        "....ooooooooooo....",
        ".r.oossssssssssoo..",
        "ryroosskssskssoo...",
        ".r.oossssnssssoo...",
        ".gooosssrrrsssooo..",
        ".goooossssssssooo..",
        "..ooooosssssoooooo.",
        ".oooooowwwwwoooooo.",
        ".oooaaawyyywaaaooo.",
        "ooaaaaawwwwwaaaaaoo",
        "oaacaaacaaacaaacaao",
        "aacccaacccccaacccaa",
        "aaacaaaacccaaaacaaa",
        "aaaaaaaaacaaaaaaaaa",
        "yyyyyyyyyyyyyyyyyyy",
        "wkwkwkwkwkwkwkwkwkw",
        "aaaaaaaaaaaaaaaaaaa",
    },
    {
        ".....y.y.y.y.y.....",
        ".....yyyyyyyyy..e..",
        ".....yayycyyay..e..",
        "....kkkkkkkkkkk.e..",
        "....ksssssssssk.e..",
        "....ksskssskssk.e..",
        "....kssssnssssk.e..",
        "....kshhhhhhhsk.e..",
        "....khhhrrrhhhk.e..",
        "....khhhhhhhhhk.e..",
        ".....khhhhhhhk..e..",
        "..aaaaakhhhkaaayyy.",
        ".aaaaaayykyyaaaaka.",
        "aaaaaaayyyyyaaaakaa",
        "aacacaaycccyaacacaa",
        "acacacaycwcyacacaca",
        "aacacaaycccyaacacaa",
        "aaaaaaaayyyaaaaaaaa",
        "yyyyyyyyyyyyyyyyyyy",
        "aaaaaaaaaaaaaaaaaaa",
    },
}};
// clang-format on

// clang-format off
const Art Joker{
    "y.........y.........y",
    "rr........g........uu",
    ".rr......ggg......uu.",
    "..rr.....ggg.....uu..",
    "..rrr...ggggg...uuu..",
    "...rrr..ggggg..uuu...",
    "...rrrr.ggggg.uuuu...",
    "....rrrrgggggguuuu...",
    ".....rrrrgggguuuu....",
    "......yyyyyyyyy......",
    ".....kyyyyyyyyyk.....",
    ".....ksssssssssk.....",
    ".....ssksssssks......",
    ".....skkksssskkks....",
    ".....ssssssnssss.....",
    ".....srsssssssrs.....",
    ".....ssrrrrrrrss.....",
    "......ssrrrrrss......",
    ".......sssssss.......",
    "...rgrgrgrgrgrgrgr...",
    "..rrggrrggrrggrrgg...",
    ".y.rg..rg..rg..rg.y..",
    "...rrrrrruuugggggg...",
    "..rrrrrrruuuggggggg..",
    ".rrrrrrrruuugggggggg.",
    ".rrrrrrrruuugggggggg.",
    ".rrrrrrrruyugggggggg.",
    ".rrrrrrrruuugggggggg.",
    ".rrrrrrrruyugggggggg.",
    ".rrrrrrrruuugggggggg.",
    ".kkkkkkkkkkkkkkkkkkk.",
};
// clang-format on

const std::array<Art, 5> JokerLetters{{
    {"..#", "..#", "..#", "#.#", ".#."},
    {".#.", "#.#", "#.#", "#.#", ".#."},
    {"#.#", "#.#", "##.", "#.#", "#.#"},
    {"###", "#..", "##.", "#..", "###"},
    {"##.", "#.#", "##.", "#.#", "#.#"},
}};

// Compares squares, so no root is needed; a point exactly on the edge counts as inside.
bool InCircle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// The heart with its point down, filling -1 .. 1 both ways.
bool InHeart(double u, double v) {
    // The two lobes are circles of radius 0.5 that touch at (0, -0.5). Together they span -1 .. 1
    // in u and -1 .. 0 in v.
    if (InCircle(u, v, -0.5, -0.5, 0.5) || InCircle(u, v, 0.5, -0.5, 0.5))
        return true;
    // Below the lobes' centres the sides run straight to the point at v = 1. The half width is 1.5
    // / 1.5 * 0.98 = 0.98 at v = -0.5, just within the lobes' outer edge, and 0.75 / 1.5 * 0.98 =
    // 0.49 at v = 0.25.
    return v >= -0.5 && std::abs(u) <= (1.0 - v) / 1.5 * 0.98;
}

} // namespace

// A rank outside 0 .. 12 makes at() throw; a negative one turns into a huge index in the cast and
// is caught the same way.
const Art& CornerRank(int rank) {
    return Ranks.at(static_cast<std::size_t>(rank));
}
const Art& CornerSuit(Suit suit) {
    return CornerSuits.at(static_cast<std::size_t>(suit));
}
const Art& PipArt(Suit suit) {
    return Pips.at(static_cast<std::size_t>(suit));
}
// Ranks 10, 11 and 12 pick entries 0, 1 and 2. Rank 9 would give -1, a huge index after the cast,
// and at() throws.
const Art& CourtHalf(int rank) {
    return Courts.at(static_cast<std::size_t>(rank - 10));
}
const Art& JokerFigure() {
    return Joker;
}
const Art& JokerLetter(int index) {
    return JokerLetters.at(static_cast<std::size_t>(index));
}

// Spades and clubs are unions of simple shapes, so their parts may overlap freely. The last return
// is reached only with a value outside the enum.
bool InsideSuitShape(Suit suit, double u, double v) {
    switch (suit) {
    case Suit::Hearts:
        return InHeart(u, v);
    case Suit::Diamonds:
        return std::abs(u) + std::abs(v) <= 1.0;
    // The body is the heart flipped and squeezed: v = 0.45 maps to -1, the top of the lobes, and v
    // = -1 maps to 1, the point.
    case Suit::Spades: {
        // An upturned heart over a flared stem.
        const bool body = v <= 0.45 && InHeart(u * 1.0, -(v - 0.45) / 1.45 * 2.0 - 1.0);
        // The stem begins inside the body, so no gap shows. Its half width grows from 0.08 at v =
        // 0.1 to 0.08 + 0.9 * 0.35 = 0.395 at v = 1.
        const bool stem = v >= 0.1 && std::abs(u) <= 0.08 + (v - 0.1) * 0.35;
        return body || stem;
    }
    case Suit::Clubs: {
        const double r = 0.36;
        // Three equal leaves, and a circle of radius 0.3 that fills the gap between them. The side
        // leaves reach 0.58 + 0.36 = 0.94, so they stay within -1 .. 1.
        const bool leaves = InCircle(u, v, 0.0, -0.6, r) || InCircle(u, v, -0.58, 0.05, r) ||
                            InCircle(u, v, 0.58, 0.05, r) || InCircle(u, v, 0.0, -0.05, 0.3);
        const bool stem = v >= 0.0 && std::abs(u) <= 0.07 + v * 0.3;
        return leaves || stem;
    }
    }
    return false;
}

// Only 'a' and 'c' depend on the suit: red and blue for hearts and diamonds, swapped for spades
// and clubs. 'r' and 'u' stay red and blue for every suit. '#' has no entry, so the corner art and
// pips need a palette of their own.
std::vector<Palette> FigurePalette(Suit suit) {
    const Rgb red = MakeRgb(200, 16, 24);
    const Rgb blue = MakeRgb(32, 64, 192);
    const bool redSuit = suit == Suit::Hearts || suit == Suit::Diamonds;
    return {
        {'a', redSuit ? red : blue},
        {'c', redSuit ? blue : red},
        {'r', red},
        {'u', blue},
        {'y', MakeRgb(240, 188, 0)},
        {'g', MakeRgb(24, 150, 48)},
        {'s', MakeRgb(255, 214, 172)},
        {'n', MakeRgb(222, 150, 118)},
        {'h', MakeRgb(120, 64, 24)},
        {'e', MakeRgb(168, 172, 190)},
        {'o', MakeRgb(226, 150, 24)},
        {'k', MakeRgb(0, 0, 0)},
        {'w', MakeRgb(255, 255, 255)},
    };
}
