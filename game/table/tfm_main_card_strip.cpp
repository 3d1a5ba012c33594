// The card strip: one card picture per slot, painted slot by slot with the optional pause;
// and the hold marks, shown as the HOLD lamps of the hold buttons.

#include "game/table/tfm_main.h"

#include "game/display/card_cell.h"
#include "game/display/hold_lamps.h"
#include "platform/brush_copy.h"
#include "platform/glyph_button.h"
#include "platform/input_block.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>

#include <chrono>
#include <thread>

QImage TFM_Main::StripBrush() const {
    QImage brush(1, 1, QImage::Format_RGB32);
    brush.fill(PAN_Cards->palette().color(PAN_Cards->backgroundRole()));
    return brush;
}

void TFM_Main::PaintCard(CardCode code, int slot) {
    BrushCopy(IM_Cards->Canvas(), QPoint(CardCellWidth * slot, 0), CardsBitmap, CardCell(code),
              CardKey, StripBrush(), QPoint(0, 0));
    StripCodes[slot] = code;
    DescribeCards();
}

void TFM_Main::DrawCards(std::array<bool, 5> keep, Hand cards) {
    for (int slot = 0; slot < 5; ++slot) {
        if (!keep[slot]) {
            if (XDelayFlag) {
                PanelBlock->SetBlocked(true);
                PumpWait(XDelayTime);
                PanelBlock->SetBlocked(false);
            }
            PaintCard(cards[slot], slot);
        }
        IM_Cards->RepaintNow();
    }
}

void TFM_Main::PumpWait(std::int32_t milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Someone leaving does not wait for the cards.
    while (!ShuttingDown && timer.elapsed() < std::int64_t{milliseconds}) {
        QCoreApplication::processEvents();
        // Yield the processor between turns instead of spinning through the whole pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TFM_Main::ClearHolds() {
    for (int slot = 0; slot < 5; ++slot) {
        SetButtonGlyph(*HoldButtons[slot], HoldLampUnlit());
        HoldFlags[slot] = false;
    }
    DescribeCards();
}

void TFM_Main::ToggleHold(int slot) {
    SetButtonGlyph(*HoldButtons[slot], HoldFlags[slot] ? HoldLampUnlit() : HoldLampLit());
    HoldFlags[slot] = !HoldFlags[slot];
    DescribeCards();
}
