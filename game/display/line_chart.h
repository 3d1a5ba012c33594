#pragma once
// A chart of lines over a run of hands: a grey band, then each line one designed pixel wide in
// its colour, inside a black frame. Drawn at its designed size and shown in blocks at the zoom,
// so its lines stay one designed pixel wide; a screen reader reads the figures its owner sets
// as its name.

#include <QImage>
#include <QWidget>

#include <vector>

class LineChart : public QWidget {
  public:
    static constexpr QRgb Background = 0xFFFFFFFF;
    static constexpr QRgb FrameColour = 0xFF000000;
    static constexpr QRgb BandColour = 0xFFC0C0C0;

    struct Line {
        std::vector<double> Values;
        QRgb Colour;
    };

    LineChart(QWidget* parent, int designedWidth, int designedHeight);
    // low, high: the band at each point, or empty; bottom and top: the values of the frame's
    // lowest and highest inner rows.
    void SetLines(const std::vector<double>& low, const std::vector<double>& high,
                  const std::vector<Line>& lines, double bottom, double top);
    const QImage& Picture() const { return Drawn; }
    // Where a value and the point of a run of points lie in the designed picture.
    int RowOf(double value) const;
    int ColumnOf(std::size_t point, std::size_t points) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage Drawn;
    double Bottom = 0, Top = 1;
};
