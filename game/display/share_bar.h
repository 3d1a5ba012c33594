#pragma once
// One bar of a chart of shares: the player's share as a bar from the left, over the band that
// chance allows as a grey box and the exact share as a black line across. Drawn at its
// designed size and shown in blocks at the zoom, so its lines stay one designed pixel wide;
// a screen reader reads its figures as its name, which its owner sets.

#include <QImage>
#include <QWidget>

#include <optional>

// The designed pixels of a bar width pixels long that share of scale fills, rounded.
int ShareLength(double share, double scale, int width);

struct BarShares {
    double Share = 0;
    std::optional<double> Exact; // none where the exact share is not known
    double Low = 0, High = 0;    // the band
    bool Outside = false;        // drawn in red
};

class ShareBar : public QWidget {
  public:
    static constexpr QRgb BarColour = 0xFF000080;
    static constexpr QRgb OutsideColour = 0xFFC00000;
    static constexpr QRgb BandColour = 0xFF808080;
    static constexpr QRgb ExactColour = 0xFF000000;
    static constexpr QRgb Background = 0xFFFFFFFF;

    ShareBar(QWidget* parent, int designedWidth, int designedHeight);
    // The shares are of scale, the share the whole width stands for.
    void SetShares(const BarShares& shares, double scale);
    // The bar at its designed size.
    const QImage& Picture() const { return Drawn; }
    double ShownScale() const { return Scale; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage Drawn;
    double Scale = 0;
};
