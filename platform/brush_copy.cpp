#include "brush_copy.h"

namespace {

int FloorMod(int value, int divisor) {
    const int m = value % divisor;
    return m < 0 ? m + divisor : m;
}

QRgb BrushPixel(const QImage& brush, int x, int y, QPoint origin) {
    if (brush.isNull())
        return qRgb(0, 0, 0);
    return brush.pixel(FloorMod(x - origin.x(), brush.width()),
                       FloorMod(y - origin.y(), brush.height()));
}

} // namespace

void FillWithBrush(QImage& canvas, const QRect& area, const QImage& brush, QPoint origin) {
    const QRect clipped = area.intersected(canvas.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            canvas.setPixel(x, y, BrushPixel(brush, x, y, origin));
}

void BrushCopy(QImage& canvas, QPoint to, const QImage& source, const QRect& from, QRgb key,
               const QImage& brush, QPoint origin) {
    const QRect target = QRect(to, from.size()).intersected(canvas.rect());
    const QPoint shift = from.topLeft() - to;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        for (int x = target.left(); x <= target.right(); ++x) {
            const QPoint s(x + shift.x(), y + shift.y());
            const bool inside = source.valid(s);
            const QRgb pixel = inside ? source.pixel(s) : key;
            const bool keyed = (pixel & 0xFFFFFF) == (key & 0xFFFFFF);
            canvas.setPixel(x, y, keyed ? BrushPixel(brush, x, y, origin) : pixel);
        }
    }
}
