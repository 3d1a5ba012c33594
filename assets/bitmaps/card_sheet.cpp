/*
 * Paints the card faces, the back and the joker onto one sheet that starts out filled with the
 * transparent purple. MakeCardSheet goes from cell to cell and wraps each in a Card, which turns
 * positions on the card into positions on the sheet. DrawBlank has to come first for each card,
 * because it paints the whole face and would wipe out anything drawn before it. What it leaves
 * out, at the rounded corners and between the cards, stays purple.
 */
#include "assets/bitmaps/card_sheet.h"

#include "assets/bitmaps/card_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int CellWidth = 42;
constexpr int CellHeight = 50;
constexpr int CardWidth = 39;
constexpr int CardHeight = 50;

constexpr Rgb SuitBlack = MakeRgb(0, 0, 0);

// The suits by sheet row: red and black take turns.
constexpr Suit RowSuits[4] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};

Rgb SuitColour(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? SuitRed : SuitBlack;
}

// A card face on the sheet: positions within the card, turned pieces for the lower half.
struct Card {
    // Held by reference, so the sheet must outlive the Card, and all cards draw into the same one.
    Raster& Sheet;
    int Left;
    int Top;

    // Raster drops positions outside the sheet, but one outside the card can still land in a
    // neighbouring cell.
    void Set(int x, int y, Rgb colour) { Sheet.Set(Left + x, Top + y, colour); }

    void Draw(const Art& art, int x, int y, const std::vector<Palette>& palette,
              bool rotated = false) {
        DrawArt(Sheet, art, Left + x, Top + y, palette, rotated);
    }

    // Once at (x, y) upright and once turned about the card's centre.
    void DrawBoth(const Art& art, int x, int y, const std::vector<Palette>& palette) {
        Draw(art, x, y, palette);
        // The corner is mirrored through the card's centre, so both copies keep the same margin. A
        // 5 x 7 rank at (2, 3) is repeated at 39 - 2 - 5 = 32 and 50 - 3 - 7 = 40; the wider ten
        // starts at 31.
        Draw(art, CardWidth - x - ArtWidth(art), CardHeight - y - static_cast<int>(art.size()),
             palette, true);
    }
};

// White with an outline and rounded corners left transparent.
void DrawBlank(Card& card) {
    // One table serves all four corners: '_' is left transparent, 'k' is outline and 'w' is paper.
    static const char* const corner[3] = {"__k", "_kw", "kww"};
    for (int y = 0; y < CardHeight; ++y) {
        for (int x = 0; x < CardWidth; ++x) {
            // Distances to the nearer edge, so x = 38 gives 0 just as x = 0 does.
            const int cx = std::min(x, CardWidth - 1 - x);
            const int cy = std::min(y, CardHeight - 1 - y);
            char kind = cx == 0 || cy == 0 ? 'k' : 'w';
            if (cx < 3 && cy < 3)
                kind = corner[cy][cx];
            if (kind != '_')
                card.Set(x, y, kind == 'k' ? CardOutline : CardPaper);
        }
    }
}

// The rank fills rows 3 to 9, so the suit at row 11 leaves one free row between them.
void DrawIndex(Card& card, int rank, Suit suit) {
    const std::vector<Palette> ink{{'#', SuitColour(suit)}};
    card.DrawBoth(CornerRank(rank), 2, 3, ink);
    card.DrawBoth(CornerSuit(suit), 2, 11, ink);
}

// Pip places of the number cards, as top-left corners of 7 x 8 pips.
constexpr int L = 9, C = 16, R = 23;
// Top and Bottom mirror each other, as 50 - 4 - 8 = 38, and so do Upper and Lower; Middle is (50 -
// 8) / 2 = 21.
constexpr int Top = 4, Upper = 15, Middle = 21, Lower = 27, Bottom = 38;

std::vector<std::pair<int, int>> PipPlaces(int rank) {
    const std::vector<std::pair<int, int>> four{{L, Top}, {R, Top}, {L, Bottom}, {R, Bottom}};
    const std::vector<std::pair<int, int>> six{{L, Top},    {R, Top},    {L, Middle},
                                               {R, Middle}, {L, Bottom}, {R, Bottom}};
    const std::vector<std::pair<int, int>> eight{{L, Top},   {R, Top},   {L, Upper},  {R, Upper},
                                                 {L, Lower}, {R, Lower}, {L, Bottom}, {R, Bottom}};
    auto with = [](std::vector<std::pair<int, int>> base,
                   std::initializer_list<std::pair<int, int>> more) {
        base.insert(base.end(), more);
        return base;
    };
    // rank counts from 0 for the ace, so rank + 1 is the number on the card. MakeCardSheet sends
    // ranks 1 to 9 here, which leaves the ten for the default.
    switch (rank + 1) {
    case 2:
        return {{C, Top}, {C, Bottom}};
    case 3:
        return {{C, Top}, {C, Middle}, {C, Bottom}};
    case 4:
        return four;
    case 5:
        return with(four, {{C, Middle}});
    case 6:
        return six;
    case 7:
        return with(six, {{C, 12}});
    case 8:
        // 50 - 12 - 8 = 30 is the mirror of row 12, so the eight looks the same when the card is
        // turned.
        return with(six, {{C, 12}, {C, CardHeight - 12 - 8}});
    case 9:
        return with(eight, {{C, Middle}});
    default:
        return with(eight, {{C, 9}, {C, CardHeight - 9 - 8}});
    }
}

void DrawPips(Card& card, int rank, Suit suit) {
    const std::vector<Palette> ink{{'#', SuitColour(suit)}};
    // Pips below the middle row are turned: on a seven, those at row 38 stand on their heads while
    // the ones at 12 and 21 stay upright.
    for (const auto& [x, y] : PipPlaces(rank))
        card.Draw(PipArt(suit), x, y, ink, y > Middle);
}

// A cover of 1 gives pure ink and 0 pure paper. Channels are mixed separately: a red of 214 on 255
// at half cover is 234.5, rounded to 235.
Rgb Blend(Rgb ink, Rgb paper, double cover) {
    auto channel = [&](int shift) {
        const double a = (ink >> shift) & 0xFF;
        const double b = (paper >> shift) & 0xFF;
        return static_cast<int>(std::lround(a * cover + b * (1.0 - cover)));
    };
    return MakeRgb(channel(16), channel(8), channel(0));
}

// The ace's large symbol, smoothed by sampling each pixel 4 x 4 times.
void DrawAce(Card& card, Suit suit) {
    // Odd widths and even heights match the 39 x 50 card, so the symbol is centred exactly: the 21
    // x 22 spade starts at (9, 14).
    const int w = suit == Suit::Spades ? 21 : 17;
    const int h = suit == Suit::Spades ? 22 : suit == Suit::Diamonds ? 22 : 18;
    const int x0 = (CardWidth - w) / 2;
    const int y0 = (CardHeight - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid within the pixel and are then
                    // scaled to -1 .. 1. With w = 17 the first u is 0.125 / 17 * 2 - 1, about
                    // -0.985.
                    const double u = ((x + (sx + 0.5) / 4.0) / w) * 2.0 - 1.0;
                    const double v = ((y + (sy + 0.5) / 4.0) / h) * 2.0 - 1.0;
                    inside += InsideSuitShape(suit, u, v) ? 1 : 0;
                }
            if (inside > 0)
                card.Set(x0 + x, y0 + y, Blend(SuitColour(suit), CardPaper, inside / 16.0));
        }
    }
}

void DrawCourt(Card& card, int rank, Suit suit) {
    const Rgb frame = SuitColour(suit);
    // The frame encloses 19 x 40 pixels, exactly two court halves: the upright one fills rows 5 to
    // 24 and the turned one rows 25 to 44.
    for (int y = 4; y <= 45; ++y)
        for (int x = 9; x <= 29; ++x)
            card.Set(x, y, x == 9 || x == 29 || y == 4 || y == 45 ? frame : CardPaper);
    card.DrawBoth(CourtHalf(rank), 10, 5, FigurePalette(suit));
}

void DrawJoker(Card& card) {
    const std::vector<Palette> ink{{'#', SuitRed}};
    // Letters are five high at a step of six, which leaves a free row between them; the last one
    // fills rows 27 to 31.
    for (int i = 0; i < 5; ++i)
        card.DrawBoth(JokerLetter(i), 2, 3 + 6 * i, ink);
    // The joker art uses neither 'a' nor 'c', so the suit passed here makes no difference to its
    // colours.
    card.Draw(JokerFigure(), 9, 9, FigurePalette(Suit::Hearts));
}

// Dark blue with a lattice of diagonals, a light frame and a gold medallion.
void DrawBack(Card& card) {
    const Rgb base = MakeRgb(22, 44, 150);
    const Rgb line = MakeRgb(88, 128, 230);
    const Rgb gold = MakeRgb(240, 188, 0);
    const Rgb deep = MakeRgb(10, 20, 90);
    for (int y = 3; y <= 46; ++y) {
        for (int x = 3; x <= 35; ++x) {
            const int i = x - 3, j = y - 3;
            // Adding 400, a multiple of 4, keeps the left side positive without changing which
            // pixels lie on a diagonal.
            Rgb c = (i + j) % 4 == 0 || (i - j + 400) % 4 == 0 ? line : base;
            if (x == 3 || x == 35 || y == 3 || y == 46)
                c = line;
            else if (x == 4 || x == 34 || y == 4 || y == 45)
                c = deep;
            // du + dv = 1 is a diamond around (19, 24.5), reaching 9 pixels sideways and 11.5 up
            // and down. The sum runs from the gold core up to 0.35 through a dark ring to a gold
            // rim from 0.8.
            const double du = std::abs(x - 19.0) / 9.0;
            const double dv = std::abs(y - 24.5) / 11.5;
            if (du + dv <= 1.0)
                c = du + dv >= 0.8 ? gold : deep;
            if (du + dv <= 0.35)
                c = gold;
            card.Set(x, y, c);
        }
    }
}

} // namespace

Raster MakeCardSheet() {
    Raster sheet(14 * CellWidth, 4 * CellHeight, KeyPurple);
    for (int row = 0; row < 4; ++row) {
        for (int rank = 0; rank < 13; ++rank) {
            Card card{sheet, rank * CellWidth, row * CellHeight};
            DrawBlank(card);
            DrawIndex(card, rank, RowSuits[row]);
            if (rank == 0)
                DrawAce(card, RowSuits[row]);
            else if (rank >= 10)
                DrawCourt(card, rank, RowSuits[row]);
            else
                DrawPips(card, rank, RowSuits[row]);
        }
    }
    Card back{sheet, 13 * CellWidth, 0};
    DrawBlank(back);
    DrawBack(back);
    Card joker{sheet, 13 * CellWidth, CellHeight};
    DrawBlank(joker);
    DrawJoker(joker);
    return sheet;
}
