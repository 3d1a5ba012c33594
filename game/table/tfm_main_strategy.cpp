// The "Strategy" window: the strategy of the run's game, the line of the hand dealt marked.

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
    // The strategy decides the first hold and the choice at HOLD AGAIN?; a hand of a game of
    // three deals without the credits for its third deal holds as one of two.
    const bool firstHold = State == tsHolding && DealCount == 1;
    StrategyGame game = NumDeals == 3 ? StrategyGame::ThreeDeals : StrategyGame::TwoDeals;
    if (game == StrategyGame::ThreeDeals && firstHold && !FirstOfThreeDeals())
        game = StrategyGame::TwoDealHand;
    std::optional<StrategyHand> hand;
    if (firstHold || State == tsHoldAgain)
        hand = StrategyHand{Cards, UsedCards, State == tsHoldAgain};
    FM_Strategy->ShowChart(DeckSize > 52, game, CardsBitmap, hand);
}
