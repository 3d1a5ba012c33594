/*
 * Paints the game's icon at one of its fixed sizes: an LED panel with a card bearing a heart in
 * front. DrawIcon looks up the measures, then lays first the panel and then the card onto a Canvas
 * that starts transparent; the order matters, as the card covers part of the panel. Curved shapes
 * are given as tests on a point, and Canvas turns the share of sub-samples inside into the cover
 * of a pixel. A size without measures throws before anything is drawn.
 */
#include "assets/icon/icon_painter.h"

#include "assets/bitmaps/card_art.h"
#include "assets/bitmaps/led_font.h"
#include "assets/bitmaps/led_sheets.h"
#include "assets/icon/icon_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr Rgb PanelFace = MakeRgb(14, 10, 8);
constexpr Rgb BezelColour = MakeRgb(112, 112, 120);
// Sub-samples per pixel along each axis, for the cover of curved edges.
constexpr int Samples = 4;

using Inside = std::function<bool(double x, double y)>;

// Clamping finds the nearest point of the box shrunk by the radius, and the test is whether (x, y)
// lies within the radius of it. Along the sides only one axis differs, so they stay straight; near
// a corner both do, which gives the arc. The radius must be at most half the width and height, or
// the bounds of the clamp cross. Radius 0 gives the plain box.
bool InRounded(const Box& box, int radius, double x, double y) {
    const double cx = std::clamp(x, box.Left + radius + 0.0, box.Right() - radius + 0.0);
    const double cy = std::clamp(y, box.Top + radius + 0.0, box.Bottom() - radius + 0.0);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

class Canvas {
  public:
    // This format keeps colours unmultiplied by their alpha, as the mixing in Blend expects.
    explicit Canvas(int size) : Image(size, size, QImage::Format_ARGB32) {
        Image.fill(Qt::transparent);
    }

    // Lays a colour over the pixel, covering the given share of it.
    void Blend(int x, int y, Rgb colour, double cover) {
        // Zero cover has to leave here: over an empty pixel out_a would be 0, and mix would divide
        // by it.
        if (x < 0 || y < 0 || x >= Image.width() || y >= Image.height() || cover <= 0)
            return;
        const QRgb under = Image.pixel(x, y);
        const double a = std::min(cover, 1.0);
        // What lies under counts only as far as the new colour lets it through. Half cover over an
        // empty pixel gives the pure colour at alpha 0.5; over an opaque pixel both shares are
        // 0.5, so the colours are averaged and the alpha stays 1.
        const double under_a = qAlpha(under) / 255.0 * (1 - a);
        const double out_a = a + under_a;
        const auto mix = [&](int top, int bottom) {
            return static_cast<int>(std::lround((top * a + bottom * under_a) / out_a));
        };
        Image.setPixel(
            x, y,
            qRgba(mix(colour >> 16 & 0xFF, qRed(under)), mix(colour >> 8 & 0xFF, qGreen(under)),
                  mix(colour & 0xFF, qBlue(under)), static_cast<int>(std::lround(out_a * 255))));
    }

    // Fills the part of the box for which inside() holds, edge pixels by their share.
    void Fill(const Box& box, Rgb colour, const Inside& inside) {
        for (int y = box.Top; y < box.Bottom(); ++y)
            for (int x = box.Left; x < box.Right(); ++x) {
                int hits = 0;
                // Samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel along each axis, so 4 hits of
                // 16 give a cover of 0.25.
                for (int j = 0; j < Samples; ++j)
                    for (int i = 0; i < Samples; ++i)
                        hits += inside(x + (i + 0.5) / Samples, y + (j + 0.5) / Samples);
                Blend(x, y, colour, static_cast<double>(hits) / (Samples * Samples));
            }
    }

    void FillRounded(const Box& box, int radius, Rgb colour) {
        Fill(box, colour, [&](double x, double y) { return InRounded(box, radius, x, y); });
    }

    // Pixel art with each dot as a square of scale pixels; turned half a turn when rotated.
    void DrawArt(const Art& art, int left, int top, int scale, Rgb colour, bool rotated = false) {
        const int w = ArtWidth(art);
        const int h = static_cast<int>(art.size());
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                // Only '#' is drawn and other letters are skipped, so this suits the ranks, suits
                // and pips but not the court figures.
                if (art[row][col] != '#')
                    continue;
                const int dx = rotated ? w - 1 - col : col;
                const int dy = rotated ? h - 1 - row : row;
                // At scale 4, the dot in column 1 of row 2 fills the 4 x 4 pixels from (left + 4,
                // top + 8).
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        Blend(left + dx * scale + i, top + dy * scale + j, colour, 1);
            }
    }

    QImage Image;
};

Box Inset(const Box& box, int by) {
    return {box.Left + by, box.Top + by, box.Width - 2 * by, box.Height - 2 * by};
}

// One LED dot with its top-left corner at (x, y): the game's own four-pixel dot at width 2,
// else a round dot brightest at its centre.
void DrawDot(Canvas& canvas, int x, int y, int width, const std::array<Rgb, 4>& dot) {
    // A single pixel has no room for shading, so it takes the dot's second colour.
    if (width == 1) {
        canvas.Blend(x, y, dot[1], 1);
        return;
    }
    if (width == 2) {
        // i % 2 is the column and i / 2 the row, which matches the order of the colours in
        // LedColours.
        for (int i = 0; i < 4; ++i)
            canvas.Blend(x + i % 2, y + i / 2, dot[i], 1);
        return;
    }
    const double r = width / 2.0;
    const double cx = x + r;
    const double cy = y + r;
    for (int py = y; py < y + width; ++py)
        for (int px = x; px < x + width; ++px) {
            int hits = 0;
            for (int j = 0; j < Samples; ++j)
                for (int i = 0; i < Samples; ++i) {
                    const double sx = px + (i + 0.5) / Samples - cx;
                    const double sy = py + (j + 0.5) / Samples - cy;
                    hits += sx * sx + sy * sy <= r * r;
                }
            // Distance of the pixel's centre from the dot's, in radii. At width 3 the middle pixel
            // has 0 and takes dot[0], its side neighbours have 1 / 1.5 = 0.67 and take dot[1], and
            // the corners have about 0.94 and take dot[3].
            const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy) / r;
            const Rgb colour = d < 0.35 ? dot[0] : d < 0.75 ? dot[1] : dot[3];
            canvas.Blend(px, py, colour, static_cast<double>(hits) / (Samples * Samples));
        }
}

// Whether the dot in the given column and row of the text's grid is lit: the word "WIN", or
// all of row 0.
bool IsLit(const IconLayout& layout, int col, int row) {
    if (!layout.Letters)
        return row == 0;
    // Each letter takes six columns, five dots and a free one: column 8 is dot 2 of the "I", and
    // column 5 is the gap after the "W".
    const int glyphIndex = col / 6;
    const int glyphCol = col % 6;
    // Negative columns are normal, since the grid begins to the left of the text. This test must
    // stay ahead of the lookup below, which would otherwise index outside the word or the glyph.
    if (row < 0 || row >= 7 || col < 0 || glyphIndex > 2 || glyphCol == 5)
        return false;
    return LedGlyph("WIN"[glyphIndex])[row][glyphCol] == '#';
}

void DrawPanel(Canvas& canvas, const IconLayout& layout) {
    // The face is painted over this shape, so only a ring as wide as Bezel stays visible.
    if (layout.Bezel > 0)
        canvas.FillRounded(layout.Panel, layout.PanelRound, BezelColour);
    const Box face = Inset(layout.Panel, layout.Bezel);
    // The radius shrinks with the inset, so the inner arc follows the outer one, but it never
    // drops below 1.
    const int faceRound = std::max(layout.PanelRound - layout.Bezel, 1);
    canvas.FillRounded(face, faceRound, PanelFace);

    const int pitch = layout.LedPitch;
    // Three letters of five dots and two gaps make 17 columns, which span 16 pitches and one dot.
    // At size 48 that is 16 * 2 + 2 = 34, so textLeft is 1 + (46 - 34) / 2 = 7.
    const int textWidth = layout.Letters ? 16 * pitch + layout.LedDot : 0;
    const int textLeft =
        layout.Letters ? layout.Panel.Left + (layout.Panel.Width - textWidth) / 2 : face.Left + 1;
    const LedColours& colours = MainLedColours();
    // The grid runs through the text, so the unlit dots line up with the lit ones.
    const int firstCol = -((textLeft - face.Left) / pitch);
    // Both starting indices step back from the text by as many whole pitches as fit in the face.
    // At size 48 the face begins at x = 2, so (7 - 2) / 2 = 2 makes the first column -2, at x = 3.
    const int firstRow = -((layout.TextTop - face.Top) / pitch);
    for (int row = firstRow;; ++row) {
        const int y = layout.TextTop + row * pitch;
        if (y + layout.LedDot > face.Bottom())
            break;
        for (int col = firstCol;; ++col) {
            const int x = textLeft + col * pitch;
            if (x + layout.LedDot > face.Right())
                break;
            const int d = layout.LedDot;
            // All four corners of the dot's square must lie in the rounded face, so a dot that
            // would be cut by an arc is left out whole.
            if (!InRounded(face, faceRound, x, y) || !InRounded(face, faceRound, x + d, y + d) ||
                !InRounded(face, faceRound, x, y + d) || !InRounded(face, faceRound, x + d, y))
                continue;
            // Without letters the unlit dots are not drawn, and the row of lit dots stands on the
            // plain face.
            if (IsLit(layout, col, row))
                DrawDot(canvas, x, y, layout.LedDot, colours.Lit);
            else if (layout.Letters)
                DrawDot(canvas, x, y, layout.LedDot, colours.Unlit);
        }
    }
}

void DrawCard(Canvas& canvas, const IconLayout& layout) {
    const Box& card = layout.Card;
    canvas.FillRounded(card, layout.CardRound, CardOutline);
    const Box paper = Inset(card, layout.Outline);
    // The smaller paper covers all but an edge of Outline pixels, with its radius reduced to keep
    // that edge even round the corners.
    canvas.FillRounded(paper, std::max(layout.CardRound - layout.Outline, 0), CardPaper);

    // At size 16 the paper is 7 x 10 from (5, 5), so the 5 x 6 heart lands at (6, 7) with equal
    // margins.
    const auto centred = [&](int w, int h) {
        return Box{paper.Left + (paper.Width - w) / 2, paper.Top + (paper.Height - h) / 2, w, h};
    };
    switch (layout.Heart) {
    case HeartArt::CornerSuit:
    case HeartArt::Pip: {
        const Art& art = layout.Heart == HeartArt::CornerSuit ? CornerSuit(Suit::Hearts)
                                                               : PipArt(Suit::Hearts);
        const Box at = centred(ArtWidth(art), static_cast<int>(art.size()));
        canvas.DrawArt(art, at.Left, at.Top, 1, SuitRed);
        break;
    }
    case HeartArt::Shape: {
        // Slightly flatter than wide, in whole pixels: a width of 16 gives 15, and 12 gives 11
        // with the fraction dropped.
        const int h = layout.HeartWidth * 15 / 16;
        const Box at = centred(layout.HeartWidth, h);
        canvas.Fill(at, SuitRed, [&](double x, double y) {
            // Maps the heart's box to the -1 .. 1 that InsideSuitShape works in; x and y are
            // doubles, so the divisions keep their fractions.
            return InsideSuitShape(Suit::Hearts, (x - at.Left) / at.Width * 2 - 1,
                                   (y - at.Top) / at.Height * 2 - 1);
        });
        break;
    }
    }
    if (layout.IndexScale > 0) {
        const Art& ace = CornerRank(0);
        const int k = layout.IndexScale;
        // At least one dot of the "A", or half the corner radius if that is more: at size 256 the
        // radius of 12 gives 6, against a scale of 4.
        const int margin = std::max(k, layout.CardRound / 2);
        canvas.DrawArt(ace, paper.Left + margin, paper.Top + margin, k, SuitRed);
        // The turned copy is placed by its own scaled size, so it keeps the same margin from the
        // right and bottom edges.
        canvas.DrawArt(ace, paper.Right() - margin - ArtWidth(ace) * k,
                       paper.Bottom() - margin - static_cast<int>(ace.size()) * k, k, SuitRed,
                       true);
    }
}

} // namespace

QImage DrawIcon(int size) {
    const IconLayout& layout = LayoutFor(size);
    Canvas canvas(size);
    DrawPanel(canvas, layout);
    DrawCard(canvas, layout);
    // QImage shares its data between copies, so returning the image does not copy the pixels.
    return canvas.Image;
}
