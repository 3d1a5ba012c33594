#pragma once
// An LED-style text display: lines of characters drawn from a sheet of glyph pictures over a
// background pattern, onto an image's canvas.

#include <QImage>
#include <QString>

#include <cstdint>

class TLedDisplay {
  public:
    TLedDisplay();

    // False, leaving the picture as it was, when the file is missing or not a picture.
    bool LoadLetters(const QString& fileName);
    bool LoadBrush(const QString& fileName);

    void SetLayout(std::int16_t originX, std::int16_t originY, std::int16_t areaWidth,
                   std::int16_t areaHeight, std::int16_t advance, std::int16_t lineHeight,
                   std::int16_t cellWidth, std::int16_t cellHeight);

    void Clear(QImage& canvas) const;
    void ClearLine(QImage& canvas, int line) const;
    // Align 0 starts at column, 1 centres the text on its line.
    void WriteText(QImage& canvas, const QString& text, int column, int line, int align) const;
    QPoint GlyphCell(QChar character) const;

    QImage Letters;
    QImage Brush;
    std::int16_t OriginX = 0;
    std::int16_t OriginY = 0;
    std::int16_t AreaWidth = 0;
    std::int16_t AreaHeight = 0;
    std::int16_t Advance = 0;
    std::int16_t LineHeight = 0;
    std::int16_t CellWidth = 0;
    std::int16_t CellHeight = 0;
    QRgb KeyColour;
};
