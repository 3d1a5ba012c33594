#pragma once
// The bevelled "Windows" look at the zoom: its metrics multiplied, its bevels, frames, check
// marks, scroll bars and focus marks drawn as the designed one-pixel lines scaled to whole
// blocks, its parts (focus frames, group box captions, scroll bar pieces) placed k times their
// designed places, and button pictures shown from their designed pixels. Text is left to the
// zoomed fonts, at k times its designed place.

#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionMenuItem;

class ZoomStyle : public QProxyStyle {
  public:
    ZoomStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

  private:
    QSize MenuItemSize(const QStyleOptionMenuItem& item, const QWidget* widget) const;
    void DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                      const QWidget* widget) const;
    void DrawButton(ControlElement element, const QStyleOptionButton& button, QPainter* painter,
                    const QWidget* widget) const;
    void DrawPictureButtonLabel(const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const;

    // Calls the base style makes back into this one are already scaled.
    mutable int Nested = 0;
};
