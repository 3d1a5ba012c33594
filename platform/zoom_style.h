#pragma once
// The bevelled "Windows" look at the zoom: its metrics multiplied, and its bevels, frames,
// check marks and focus marks drawn as the designed one-pixel lines scaled to whole blocks.
// Text is left to the zoomed fonts.

#include <QProxyStyle>

class ZoomStyle : public QProxyStyle {
  public:
    ZoomStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  private:
    // Calls the base style makes back into this one are already scaled.
    mutable int Nested = 0;
};
