/*
 * Enlarges pictures so that a picture pixel becomes a hard-edged block of device pixels.
 * DrawPixelPicture multiplies the zoom by the device's pixel ratio and leaves a whole result to
 * the painter; for a fractional one it draws the copy BlockScaled makes. BlockScaled has
 * SourceIndex work out one table for columns and one for rows, then copies pixels through them.
 */
#include "platform/pixel_picture.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Four pixels at scale 1.5 give six entries: 0, 1, 1, 2, 3, 3. The cap at the last pixel matters
// when rounding adds a device pixel: one pixel at 1.5 gives two entries, and the second centre,
// 1.5 / 1.5 = 1, would lie past the picture.
std::vector<int> SourceIndex(int pixels, double scale) {
    const int device = std::max(1, int(std::lround(pixels * scale)));
    std::vector<int> index(device);
    for (int i = 0; i < device; ++i)
        index[i] = std::min(pixels - 1, int(std::floor((i + 0.5) / scale)));
    return index;
}

} // namespace

QImage BlockScaled(const QImage& picture, double scale) {
    if (picture.isNull())
        return picture;
    // One 32-bit value per pixel, whatever the picture's own format, so that rows can be read as
    // QRgb.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const std::vector<int> columns = SourceIndex(source.width(), scale);
    const std::vector<int> rows = SourceIndex(source.height(), scale);
    QImage result(int(columns.size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            to[x] = from[columns[x]];
    }
    return result;
}

void DrawPixelPicture(QPainter& painter, QPoint at, const QImage& picture, int zoom) {
    const double ratio = painter.device()->devicePixelRatioF();
    const double scale = zoom * ratio;
    // At a whole-number scale the painter's own unsmoothed scaling gives the same blocks
    // without a scaled copy on every paint.
    if (scale == std::floor(scale)) {
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(at, picture.size() * zoom), picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return;
    }
    QImage scaled = BlockScaled(picture, scale);
    // The copy is already in device pixels; with the ratio set, the painter does not enlarge it
    // again.
    scaled.setDevicePixelRatio(ratio);
    painter.drawImage(at, scaled);
}
