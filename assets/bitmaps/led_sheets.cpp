/*
 * Draws glyph sheets and background patterns in the colours the caller hands in. Both are built
 * from DrawDot, which paints a dot as 2 x 2 pixels, so lit and unlit dots have the same shape and
 * size. MakeLetters paints the lit dots only and leaves the rest of each cell transparent, so the
 * unlit pattern from MakeBrush can show around the text.
 */
#include "assets/bitmaps/led_sheets.h"

#include "assets/bitmaps/led_font.h"

namespace {

constexpr int CellWidth = 14;
constexpr int CellHeight = 18;
constexpr int DotPitch = 2;
// The glyph's dots within the cell's 7 x 9: one free column either side, one free row above.
constexpr int GlyphDotLeft = 1;
constexpr int GlyphDotTop = 1;

void DrawDot(Raster& target, int x, int y, const std::array<Rgb, 4>& dot) {
    target.Set(x, y, dot[0]);
    target.Set(x + 1, y, dot[1]);
    target.Set(x, y + 1, dot[2]);
    target.Set(x + 1, y + 1, dot[3]);
}

} // namespace

const LedColours& MainLedColours() {
    static const LedColours amber{
        {MakeRgb(255, 238, 150), MakeRgb(255, 186, 32), MakeRgb(255, 186, 32),
         MakeRgb(206, 120, 8)},
        {MakeRgb(66, 40, 10), MakeRgb(26, 17, 7), MakeRgb(26, 17, 7), MakeRgb(10, 8, 6)}};
    return amber;
}

const LedColours& StatusLedColours() {
    static const LedColours red{
        {MakeRgb(255, 196, 170), MakeRgb(255, 52, 32), MakeRgb(255, 52, 32), MakeRgb(196, 16, 8)},
        {MakeRgb(72, 16, 12), MakeRgb(28, 8, 7), MakeRgb(28, 8, 7), MakeRgb(10, 6, 6)}};
    return red;
}

Raster MakeLetters(const LedColours& colours) {
    Raster sheet(16 * CellWidth, 6 * CellHeight, KeyPurple);
    for (int code = 32; code < 128; ++code) {
        // Code 65 is 33 places after the first, which is column 1 of row 2, so its cell starts at
        // (14, 36).
        const int cellX = (code - 32) % 16 * CellWidth;
        const int cellY = (code - 32) / 16 * CellHeight;
        const Art& glyph = LedGlyph(code);
        for (int row = 0; row < static_cast<int>(glyph.size()); ++row)
            for (int col = 0; col < ArtWidth(glyph); ++col)
                if (glyph[row][col] == '#')
                    DrawDot(sheet, cellX + (GlyphDotLeft + col) * DotPitch,
                            cellY + (GlyphDotTop + row) * DotPitch, colours.Lit);
    }
    return sheet;
}

Raster MakeBrush(const LedColours& colours) {
    // The fill colour does not survive, since the sixteen dots cover all 64 pixels.
    Raster brush(8, 8, 0);
    for (int y = 0; y < 8; y += DotPitch)
        for (int x = 0; x < 8; x += DotPitch)
            DrawDot(brush, x, y, colours.Unlit);
    return brush;
}
