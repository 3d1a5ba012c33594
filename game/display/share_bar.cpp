/*
 * Turns shares into pixel lengths and paints them into an image at designed size, which paintEvent
 * scales by the zoom. Later fills cover earlier ones: band, exact line, then bar.
 */
#include "game/display/share_bar.h"

#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int ShareLength(double share, double scale, int width) {
    if (scale <= 0)
        return 0;
    // A share of 0.3 on a scale of 0.4 fills 75 of 100 pixels; one above the scale fills the whole
    // width.
    return std::clamp(static_cast<int>(std::lround(share / scale * width)), 0, width);
}

ShareBar::ShareBar(QWidget* parent, int designedWidth, int designedHeight)
    : QWidget(parent), Drawn(designedWidth, designedHeight, QImage::Format_RGB32) {
    Drawn.fill(Background);
    Place(this, 0, 0, designedWidth, designedHeight);
}

void ShareBar::SetShares(const BarShares& shares, double scale) {
    const int w = Drawn.width(), h = Drawn.height();
    Drawn.fill(Background);
    QPainter p(&Drawn);
    const auto length = [&](double share) { return ShareLength(share, scale, w); };
    const int low = length(shares.Low), high = length(shares.High);
    // The exact share's line shows above and below the bar, which covers its middle.
    if (shares.Exact) {
        p.fillRect(low, 0, std::max(1, high - low), h, QColor::fromRgb(BandColour));
        // A length can equal w, one past the last column, hence the limit.
        p.fillRect(std::min(length(*shares.Exact), w - 1), 0, 1, h, QColor::fromRgb(ExactColour));
    }
    // Two rows stay free above and below.
    p.fillRect(0, 2, length(shares.Share), h - 4,
               QColor::fromRgb(shares.Outside ? OutsideColour : BarColour));
    Scale = scale;
    update();
}

void ShareBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawPixelPicture(p, QPoint(0, 0), Drawn, ZoomOf(this));
}
