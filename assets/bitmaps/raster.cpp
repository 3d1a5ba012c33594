/*
 * Draws text art into a Raster by looking up each character in a palette, and treats a ragged row
 * or a letter without a colour as a programming error.
 */
#include "assets/bitmaps/raster.h"

#include <stdexcept>

int ArtWidth(const Art& art) {
    // The first row stands for the whole art; DrawArt checks the others against it.
    return art.empty() ? 0 : static_cast<int>(art.front().size());
}

void DrawArt(Raster& target, const Art& art, int x, int y, const std::vector<Palette>& palette,
             bool rotated) {
    const int w = ArtWidth(art);
    const int h = static_cast<int>(art.size());
    for (int row = 0; row < h; ++row) {
        if (static_cast<int>(art[row].size()) != w)
            throw std::logic_error("ragged art row: " + art[row]);
        for (int col = 0; col < w; ++col) {
            const char symbol = art[row][col];
            if (symbol == '.')
                continue;
            bool found = false;
            for (const Palette& entry : palette) {
                if (entry.Symbol == symbol) {
                    // Half a turn mirrors both axes: with w = 5, column 0 goes to 4 and column 2
                    // stays.
                    const int dx = rotated ? w - 1 - col : col;
                    const int dy = rotated ? h - 1 - row : row;
                    target.Set(x + dx, y + dy, entry.Colour);
                    found = true;
                    break;
                }
            }
            if (!found)
                throw std::logic_error(std::string("no colour for '") + symbol + "'");
        }
    }
}
