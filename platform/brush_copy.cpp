/*
 * Paints pixel by pixel into the canvas's rows, reading them as 32-bit values, so the canvas must
 * have such a format. Both functions clip to the canvas first and then pick the brush pixel from
 * the distance to origin, so areas filled separately with one origin join without a seam.
 * BrushCopy also reads the source through SourceRows, which hides whether it is indexed.
 */
#include "platform/brush_copy.h"

namespace {

// C++'s % keeps the sign of value: -1 % 8 is -1, where a tile needs 7. The divisor must be
// positive.
int FloorMod(int value, int divisor) {
    const int m = value % divisor;
    return m < 0 ? m + divisor : m;
}

// The brush as 32-bit pixels; an empty brush is one black pixel.
QImage BrushPixels(const QImage& brush) {
    if (brush.isNull()) {
        QImage black(1, 1, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        return black;
    }
    return brush.convertToFormat(QImage::Format_RGB32);
}

// A picture's rows read as 32-bit colours: an indexed picture through its colour table, any
// other kind as it is or converted once.
class SourceRows {
  public:
    // Indexed and Colours are worked out from Pixels, so Pixels must stay declared before them.
    explicit SourceRows(const QImage& image)
        : Pixels(image.format() == QImage::Format_Indexed8 || image.depth() == 32
                     ? image
                     : image.convertToFormat(QImage::Format_RGB32)),
          Indexed(Pixels.format() == QImage::Format_Indexed8), Colours(Pixels.colorTable()) {}

    int Width() const { return Pixels.width(); }
    int Height() const { return Pixels.height(); }

    // x is not checked here, so the caller keeps it within Width(). An index beyond the colour
    // table gives 0.
    QRgb At(const uchar* line, int x) const {
        return Indexed ? Colours.value(line[x]) : reinterpret_cast<const QRgb*>(line)[x];
    }

    const uchar* Line(int y) const { return Pixels.constScanLine(y); }

  private:
    QImage Pixels;
    bool Indexed;
    QList<QRgb> Colours;
};

} // namespace

void FillWithBrush(QImage& canvas, const QRect& area, const QImage& brush, QPoint origin) {
    const QImage tile = BrushPixels(brush);
    // An area wholly off the canvas leaves an empty rectangle, and the loops do not run.
    const QRect clipped = area.intersected(canvas.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const auto* pattern = reinterpret_cast<const QRgb*>(
            tile.constScanLine(FloorMod(y - origin.y(), tile.height())));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            line[x] = pattern[FloorMod(x - origin.x(), tile.width())];
    }
}

void BrushCopy(QImage& canvas, QPoint to, const QImage& source, const QRect& from, QRgb key,
               const QImage& brush, QPoint origin) {
    const QImage tile = BrushPixels(brush);
    const SourceRows pixels(source);
    const QRect target = QRect(to, from.size()).intersected(canvas.rect());
    // Taken from the unclipped corner, so clipping does not move the picture: with to.x = -3 and
    // from.x = 20 the shift is 23, and canvas column 0 reads source column 23.
    const QPoint shift = from.topLeft() - to;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const auto* pattern = reinterpret_cast<const QRgb*>(
            tile.constScanLine(FloorMod(y - origin.y(), tile.height())));
        const int sy = y + shift.y();
        const uchar* sourceLine = sy >= 0 && sy < pixels.Height() ? pixels.Line(sy) : nullptr;
        for (int x = target.left(); x <= target.right(); ++x) {
            const int sx = x + shift.x();
            const bool inside = sourceLine != nullptr && sx >= 0 && sx < pixels.Width();
            // A pixel outside the source takes the key's value, which sends it to the brush below.
            const QRgb pixel = inside ? pixels.At(sourceLine, sx) : key;
            // The top byte is left out, so alpha plays no part in the match.
            const bool keyed = (pixel & 0xFFFFFF) == (key & 0xFFFFFF);
            line[x] =
                keyed ? pattern[FloorMod(x - origin.x(), tile.width())] : (pixel | 0xFF000000);
        }
    }
}
