/*
 * Turns columns and lines of text into pixel positions and draws each character from its cell on
 * the letter sheet. The pictures and the layout must be set before drawing, as the sizes start at
 * zero. Clearing and writing pass the same brush with the same origin, so the pattern behind a
 * glyph continues the one around it.
 */
#include "game/display/led_display.h"

#include "platform/bitmap_file.h"
#include "platform/brush_copy.h"

TLedDisplay::TLedDisplay() : KeyColour(qRgb(128, 0, 128)) {}

bool TLedDisplay::LoadLetters(const QString& fileName) {
    return LoadBitmapFile(Letters, fileName);
}

bool TLedDisplay::LoadBrush(const QString& fileName) {
    return LoadBitmapFile(Brush, fileName);
}

void TLedDisplay::SetLayout(std::int16_t originX, std::int16_t originY, std::int16_t areaWidth,
                            std::int16_t areaHeight, std::int16_t advance, std::int16_t lineHeight,
                            std::int16_t cellWidth, std::int16_t cellHeight) {
    OriginX = originX;
    OriginY = originY;
    AreaWidth = areaWidth;
    AreaHeight = areaHeight;
    Advance = advance;
    LineHeight = lineHeight;
    CellWidth = cellWidth;
    CellHeight = cellHeight;
}

void TLedDisplay::Clear(QImage& canvas) const {
    FillWithBrush(canvas, QRect(0, 0, AreaWidth, AreaHeight), Brush, QPoint(0, 0));
}

void TLedDisplay::ClearLine(QImage& canvas, int line) const {
    const int top = OriginY + line * LineHeight;
    // A QRect made from two points includes both, hence the -1 on the right and bottom edges.
    FillWithBrush(canvas, QRect(QPoint(OriginX, top), QPoint(AreaWidth - 1, top + LineHeight - 1)),
                  Brush, QPoint(0, 0));
}

void TLedDisplay::WriteText(QImage& canvas, const QString& text, int column, int line,
                            int align) const {
    const int n = static_cast<int>(text.size());
    if (n == 0)
        return;
    const int y = line * LineHeight + OriginY;
    int x = column * Advance + OriginX;
    if (align == 1) {
        // Integer division truncates toward zero, so the margin rounds down to even pixels
        // and the glyphs stay on the pattern's dot grid.
        const int h = (AreaWidth - n * Advance) / 2;
        // An area 90 wide with seven characters at an advance of 12 leaves a margin of 3, so the
        // text starts 2 pixels right of OriginX; column plays no part.
        x = h / 2 * 2 + OriginX;
    }
    for (const QChar character : text) {
        const QPoint cell = GlyphCell(character);
        BrushCopy(canvas, QPoint(x, y), Letters, QRect(cell, QSize(CellWidth, CellHeight)),
                  KeyColour, Brush, QPoint(0, 0));
        x += Advance;
    }
}

QPoint TLedDisplay::GlyphCell(QChar character) const {
    // The sheet starts at the space and has 16 cells a row: 'A' (65) gives k = 33, so column 1 of
    // row 2.
    const int k = character.unicode() - 32;
    return QPoint(k % 16 * CellWidth, k / 16 * CellHeight);
}
