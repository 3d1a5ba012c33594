// The "Strategy" window: the chart of the run's deck, the line of the hand dealt marked.

#include "game/table/tfm_main.h"

#include "game/advice/tfm_strategy.h"
#include "platform/input_block.h"
#include "platform/screen_placement.h"

void TFM_Main::ShowStrategy() {
    if (PanelBlock->Blocked())
        return;
    if (FM_Strategy == nullptr)
        FM_Strategy = new TFM_Strategy(this);
    if (!FM_Strategy->isVisible())
        PlaceBeside(FM_Strategy, this);
    FM_Strategy->show();
    RefreshStrategy();
    FM_Strategy->raise();
    FM_Strategy->activateWindow();
}

void TFM_Main::RefreshStrategy() {
    if (FM_Strategy == nullptr || !FM_Strategy->isVisible())
        return;
    // The chart decides the first hold of a hand of two deals; after it, or where a third deal
    // may follow, no line is the hand's.
    std::optional<Hand> hand;
    if (State == tsHolding && DealCount == 1 && !FirstOfThreeDeals())
        hand = Cards;
    FM_Strategy->ShowChart(DeckSize > 52, NumDeals == 3, CardsBitmap, hand);
}
