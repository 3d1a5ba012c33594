#pragma once
// Where a card's picture lies on the card sheet: row s holds suit s, ace to king, then the
// back (row 0) and the joker (row 1) in the last column.

#include "rules/card.h"

#include <QRect>

inline constexpr int CardCellWidth = 42;
inline constexpr int CardCellHeight = 50;
inline constexpr int CardWidth = 39;
inline constexpr int CardHeight = 50;
// Pixels of this colour on the sheet show the background.
inline constexpr QRgb CardKey = 0xFF800080;

inline QRect CardCell(CardCode code) {
    int column = code % 13;
    int row = code / 13;
    if (code == CardBack) {
        column = 13;
        row = 0;
    } else if (code == 52 || code == 53) {
        column = 13;
        row = 1;
    }
    return {CardCellWidth * column, CardCellHeight * row, CardWidth, CardHeight};
}
