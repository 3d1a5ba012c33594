#include "tfm_main.h"

// Placeholder drawing until the LED displays and the card strip are built: it keeps the
// texts and flags so that play can be built and tested meanwhile.

void TFM_Main::ShowLedLine(const QString& text, int line) {
    LedTexts[std::min(line, 2)] = text;
}

void TFM_Main::ShowLedPair(const QString& top, const QString& bottom) {
    LedTexts[0] = top;
    LedTexts[1] = bottom;
}

void TFM_Main::PaintCard(CardCode, int) {}

void TFM_Main::DrawCards(std::array<bool, 5>, Hand) {}

void TFM_Main::PumpWait(std::int32_t) {}

void TFM_Main::ClearHolds() {
    HoldFlags.fill(false);
}

void TFM_Main::ToggleHold(int slot) {
    HoldFlags[slot] = !HoldFlags[slot];
}
