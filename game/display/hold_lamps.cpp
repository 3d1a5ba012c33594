/*
 * Draws the two lamp pictures in memory from a small letter pattern, each at its first request,
 * and keeps them until the program ends. The pattern becomes a mask of a glyph's size, and masks
 * are painted one over another, so the order of painting decides which colour stays. The lit lamp
 * also needs the holes in the letters, found by a flood fill from outside. Both pictures get the
 * same disabled glyph in their right half.
 */
#include "game/display/hold_lamps.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Olive = 0xFF808000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;

constexpr int GlyphWidth = HoldLampWidth;
constexpr int GlyphHeight = HoldLampHeight;

// The word HOLD six pixels high, with room for two rings of outline around it.
const std::array<const char*, 6> Word{
    "#...#..###..#.....####.", "#...#.#...#.#.....#...#", "#####.#...#.#.....#...#",
    "#...#.#...#.#.....#...#", "#...#.#...#.#.....#...#", "#...#..###..#####.####.",
};
constexpr int WordLeft = 4;
constexpr int WordWidth = 23;
constexpr int WordTop = 2;

using Mask = std::array<std::array<bool, GlyphWidth>, GlyphHeight>;

// The shift is not checked against the mask's bounds. Unshifted, the word covers columns 4 to 26
// and rows 2 to 7 of the 32 x 10 glyph, so dx must stay within -4 to 5 and dy within -2 to 2.
Mask WordMask(int dx, int dy) {
    Mask mask{};
    for (int row = 0; row < static_cast<int>(Word.size()); ++row)
        for (int col = 0; Word[row][col] != '\0'; ++col)
            if (Word[row][col] == '#')
                mask[WordTop + row + dy][WordLeft + col + dx] = true;
    return mask;
}

// Pixels that the letters enclose: not reachable from the glyph's edge.
Mask Counters(const Mask& letters) {
    Mask outside{};
    std::vector<std::pair<int, int>> todo;
    // The top and bottom rows are enough as starting points, since the free columns beside the
    // word lead to the rest.
    for (int x = 0; x < GlyphWidth; ++x) {
        todo.emplace_back(x, 0);
        todo.emplace_back(x, GlyphHeight - 1);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so the bounds are tested before the masks are indexed.
        // Skipping pixels already marked makes the loop end.
        if (x < 0 || y < 0 || x >= GlyphWidth || y >= GlyphHeight || outside[y][x] || letters[y][x])
            continue;
        outside[y][x] = true;
        // Only straight steps are taken: the rounded corners of the O and the D join diagonally,
        // and a diagonal step would leak through them into the holes.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    Mask inside{};
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            inside[y][x] = !outside[y][x] && !letters[y][x];
    return inside;
}

void Paint(QImage& picture, int left, const Mask& mask, QRgb colour) {
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            if (mask[y][x])
                picture.setPixel(left + x, y, colour);
}

// Grey letters over a white copy one pixel lower right, as a disabled caption looks.
void PaintDisabled(QImage& picture) {
    // White goes first, so that grey covers it where the two copies overlap.
    Paint(picture, GlyphWidth, WordMask(1, 1), White);
    Paint(picture, GlyphWidth, WordMask(0, 0), Grey);
}

QImage BlankLamp() {
    QImage picture(2 * GlyphWidth, GlyphHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so both halves are filled before anything is painted.
    picture.fill(Silver);
    return picture;
}

// The word on a red field in a maroon frame with rounded corners: a lamp that is on.
QImage DrawLit() {
    QImage picture = BlankLamp();
    const Mask letters = WordMask(0, 0);
    const Mask counters = Counters(letters);
    // The field reaches two pixels past the word on each side: columns 2 to 28.
    const int left = WordLeft - 2, right = WordLeft + WordWidth + 1;
    for (int y = 0; y < GlyphHeight; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool edge = y == 0 || y == GlyphHeight - 1 || x == left || x == right;
            const bool corner = (y == 0 || y == GlyphHeight - 1) && (x == left || x == right);
            // The four corner pixels keep the silver beneath, which rounds the frame.
            if (!corner)
                picture.setPixel(x, y, edge ? Maroon : Red);
        }
    }
    Paint(picture, 0, counters, Olive);
    Paint(picture, 0, letters, Yellow);
    PaintDisabled(picture);
    return picture;
}

QImage DrawUnlit() {
    QImage picture = BlankLamp();
    Paint(picture, 0, WordMask(0, 0), Maroon);
    PaintDisabled(picture);
    return picture;
}

} // namespace

const QImage& HoldLampLit() {
    static const QImage lamp = DrawLit();
    return lamp;
}

const QImage& HoldLampUnlit() {
    static const QImage lamp = DrawUnlit();
    return lamp;
}
