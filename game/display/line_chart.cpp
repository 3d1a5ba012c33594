/*
 * Keeps the chart as an image at designed size: SetLines redraws it whole, and paintEvent only
 * scales the finished image by the zoom. RowOf and ColumnOf turn values and point numbers into
 * pixels inside the frame.
 */
#include "game/display/line_chart.h"

#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LineChart::LineChart(QWidget* parent, int designedWidth, int designedHeight)
    : QWidget(parent), Drawn(designedWidth, designedHeight, QImage::Format_RGB32) {
    Drawn.fill(Background);
    Place(this, 0, 0, designedWidth, designedHeight);
}

int LineChart::RowOf(double value) const {
    // Inside the frame: rows 1 (Top) to height - 2 (Bottom).
    const int rows = Drawn.height() - 3;
    // With height 43, Bottom 0 and Top 1, the value 0.25 lies at 0.75 * 40 = 30, so row 31. An
    // empty range puts every value in the middle.
    const double at = Top > Bottom ? (Top - value) / (Top - Bottom) : 0.5;
    return 1 + std::clamp(static_cast<int>(std::lround(at * rows)), 0, rows);
}

int LineChart::ColumnOf(std::size_t point, std::size_t points) const {
    const int columns = Drawn.width() - 3;
    // A lone point goes to the last inner column; this also avoids dividing by zero.
    if (points < 2)
        return 1 + columns;
    return 1 + static_cast<int>(std::lround(static_cast<double>(point) * columns /
                                            static_cast<double>(points - 1)));
}

void LineChart::SetLines(const std::vector<double>& low, const std::vector<double>& high,
                         const std::vector<Line>& lines, double bottom, double top) {
    // Set before any drawing, because RowOf reads them.
    Bottom = bottom;
    Top = top;
    Drawn.fill(Background);
    QPainter p(&Drawn);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor::fromRgb(FrameColour));
    p.drawRect(0, 0, Drawn.width() - 1, Drawn.height() - 1);
    for (std::size_t i = 0; i < low.size() && i < high.size(); ++i) {
        const int x = ColumnOf(i, low.size());
        // The band between one point and the next fills the columns between them.
        const int next = i + 1 < low.size() ? ColumnOf(i + 1, low.size()) : x + 1;
        // With more points than columns, next can equal x; the point still gets one column.
        for (int column = x; column < std::max(next, x + 1); ++column)
            p.fillRect(column, RowOf(high[i]), 1, RowOf(low[i]) - RowOf(high[i]) + 1,
                       QColor::fromRgb(BandColour));
    }
    for (const Line& line : lines) {
        p.setPen(QPen(QColor::fromRgb(line.Colour), 0));
        const std::size_t n = line.Values.size();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint at(ColumnOf(i, n), RowOf(line.Values[i]));
            // No segment ends at the first point, so a line of one value shows as a dot.
            if (i == 0)
                p.drawPoint(at);
            else
                p.drawLine(QPoint(ColumnOf(i - 1, n), RowOf(line.Values[i - 1])), at);
        }
    }
    update();
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawPixelPicture(p, QPoint(0, 0), Drawn, ZoomOf(this));
}
