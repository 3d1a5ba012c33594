#pragma once
// A picture being drawn: 24-bit colours in rows, top row first.

#include <cstdint>
#include <string>
#include <vector>

using Rgb = std::uint32_t; // 0xRRGGBB

constexpr Rgb MakeRgb(int r, int g, int b) {
    return static_cast<Rgb>((r << 16) | (g << 8) | b);
}

// The transparent colour of every sheet.
inline constexpr Rgb KeyPurple = MakeRgb(128, 0, 128);

struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;

    Raster(int width, int height, Rgb fill)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    Rgb At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    void Set(int x, int y, Rgb colour) {
        if (Contains(x, y))
            Pixels[static_cast<std::size_t>(y) * Width + x] = colour;
    }
    void FillRect(int x, int y, int w, int h, Rgb colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                Set(i, j, colour);
    }
};

// Pixel art as text: one string per row, one character per pixel, '.' left as it is.
struct Palette {
    char Symbol;
    Rgb Colour;
};
using Art = std::vector<std::string>;

// Draws art with its top-left corner at (x, y); turned by half a turn when rotated.
void DrawArt(Raster& target, const Art& art, int x, int y, const std::vector<Palette>& palette,
             bool rotated = false);
int ArtWidth(const Art& art);
