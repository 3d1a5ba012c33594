#pragma once
// Five cards from the card sheet in a row, a card cell apart, with a HOLD lamp under each, lit
// under the cards held: how the lists of mistakes and of chart lines show a hand.

#include "rules/evaluator.h"

#include <QColor>
#include <QImage>
#include <QPoint>

class QPainter;

// From the cards' top to the lamps' top, in designed pixels.
inline constexpr int HeldCardsLampTop = 53;

// topLeft: the first card's, in designed pixels; bit i of heldMask lights the lamp of cards[i].
void DrawHeldCards(QPainter& painter, QPoint topLeft, const Hand& cards, unsigned heldMask,
                   const QImage& cardsBitmap, QColor ground, int zoom);
