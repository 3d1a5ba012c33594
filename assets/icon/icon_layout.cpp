/*
 * Keeps one row of pixel measures for each icon size and finds a row by its exact size. The table
 * is compared with IconSizes while compiling, so a size added or moved in only one of the two
 * stops the build. LayoutFor returns a reference into the constant table, valid for the whole run,
 * and throws for any other size instead of picking the nearest.
 */
#include "assets/icon/icon_layout.h"

#include <stdexcept>
#include <string>

namespace {

// clang-format off
constexpr std::array<IconLayout, IconSizes.size()> Layouts{{
    // size  panel                  rnd bzl pitch dot text letters card                 rnd out heart               width index
    {16,  {0, 1, 16, 9},          1,  0,  2,  1,  2,  false, {4, 4, 9, 12},      1,  1, HeartArt::CornerSuit, 0,  0},
    {22,  {0, 1, 22, 12},         2,  0,  3,  2,  2,  false, {6, 5, 11, 16},     1,  1, HeartArt::Pip,        0,  0},
    {24,  {0, 1, 24, 13},         2,  0,  3,  2,  2,  false, {6, 5, 13, 18},     2,  1, HeartArt::Pip,        0,  0},
    {32,  {0, 2, 32, 16},         3,  1,  3,  2,  4,  false, {9, 9, 15, 22},     2,  1, HeartArt::Pip,        0,  0},
    {48,  {1, 3, 46, 25},         4,  1,  2,  2,  4,  true,  {14, 19, 20, 28},   3,  1, HeartArt::Shape,      12, 1},
    {64,  {2, 4, 60, 35},         6,  2,  2,  2,  7,  true,  {18, 23, 28, 39},   4,  1, HeartArt::Shape,      16, 1},
    {128, {4, 8, 120, 72},        12, 3,  4,  3,  14, true,  {36, 46, 56, 78},   7,  2, HeartArt::Shape,      32, 2},
    {256, {8, 16, 240, 144},      24, 5,  8,  6,  28, true,  {72, 92, 112, 156}, 12, 3, HeartArt::Shape,      64, 4},
}};
// clang-format on

constexpr bool OneLayoutPerSize() {
    // The array takes its length from IconSizes, so a missing row is filled with zeros, and its
    // Size of 0 fails the comparison here.
    for (std::size_t i = 0; i < Layouts.size(); ++i)
        if (Layouts[i].Size != IconSizes[i])
            return false;
    return true;
}
static_assert(OneLayoutPerSize(), "the layouts follow IconSizes, one per size");

} // namespace

const IconLayout& LayoutFor(int size) {
    for (const IconLayout& layout : Layouts)
        if (layout.Size == size)
            return layout;
    throw std::invalid_argument("no icon drawn at " + std::to_string(size) + " pixels");
}
