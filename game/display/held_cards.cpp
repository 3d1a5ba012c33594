/*
 * Composes each card at designed size on an image of its own, then puts it and the lamp below it
 * on the painter, with positions and pixels both scaled by zoom.
 */
#include "game/display/held_cards.h"

#include "game/display/card_cell.h"
#include "game/display/hold_lamps.h"
#include "platform/brush_copy.h"
#include "platform/pixel_picture.h"

#include <QPainter>

static_assert(HeldCardsLampTop == CardHeight + 3);

void DrawHeldCards(QPainter& painter, QPoint topLeft, const Hand& cards, unsigned heldMask,
                   const QImage& cardsBitmap, QColor ground, int zoom) {
    QImage brush(1, 1, QImage::Format_RGB32);
    brush.fill(ground);
    // The left glyph alone; the right half is the disabled look.
    const QImage lit = HoldLampLit().copy(0, 0, HoldLampWidth, HoldLampHeight);
    const QImage unlit = HoldLampUnlit().copy(0, 0, HoldLampWidth, HoldLampHeight);
    for (int slot = 0; slot < 5; ++slot) {
        const QPoint at = topLeft + QPoint(CardCellWidth * slot, 0);
        QImage card(CardWidth, CardHeight, QImage::Format_RGB32);
        BrushCopy(card, QPoint(0, 0), cardsBitmap, CardCell(cards[slot]), CardKey, brush,
                  QPoint(0, 0));
        DrawPixelPicture(painter, at * zoom, card, zoom);
        const bool held = heldMask & (1u << slot);
        // (39 - 32) / 2 sets the lamp 3 designed pixels in from the card's left edge.
        DrawPixelPicture(painter,
                         (at + QPoint((CardWidth - HoldLampWidth) / 2, HeldCardsLampTop)) * zoom,
                         held ? lit : unlit, zoom);
    }
}
