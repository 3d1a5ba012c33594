#pragma once
// A push button with its glyph below the caption, 2 pixels from the bottom edge: the normal
// glyph while enabled, the disabled one while disabled. The glyphs are the button's icon, at
// their designed size; they show with each pixel a block at the zoom.

#include <QPushButton>

class GlyphButton : public QPushButton {
  public:
    GlyphButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Gives button the two glyphs side by side in picture, normal then disabled. The colour of
// the picture's bottom-left pixel is transparent, so the button face shows around them.
void SetButtonGlyph(QPushButton& button, const QImage& picture);
