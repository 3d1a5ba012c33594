// The A key: the best hold of the cards on the table and its expected payout, on the status
// line until the key is pressed again or play goes on. It changes no hold and no state.

#include "game/table/tfm_main.h"

#include "game/advice/hold_advice_text.h"
#include "platform/input_block.h"
#include "rules/hold_evaluator.h"

#include <QFrame>

void TFM_Main::ShowAdvice() {
    if ((State != tsHolding && State != tsHoldAgain) || PanelBlock->Blocked())
        return;
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(DeckSize), Cards, UsedCards, MultipliersOf(ComboTable));
    ShowAside(HoldAdviceText(LedText(QT_TRANSLATE_NOOP("LedText", "HOLD")).Shown(), BestHold(outcomes)));
    AsideIsAdvice = true;
}

void TFM_Main::ShowAside(const LedText& text) {
    if (!AdviceShown)
        AdviceCovered = LedSources[2];
    ShowLedLine(text, 2);
    AdviceShown = true;
    AsideIsAdvice = false;
}

void TFM_Main::HideAdvice() {
    if (!AdviceShown)
        return;
    AdviceShown = false;
    ShowLedLine(AdviceCovered, 2);
}
