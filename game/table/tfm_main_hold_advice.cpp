// The A key: the best choice for the cards on the table and its value, on the status line
// until the key is pressed again or play goes on. It changes no hold and no state.

#include "game/table/tfm_main.h"

#include "game/advice/first_hold_analysis.h"
#include "game/advice/hold_advice_text.h"
#include "platform/input_block.h"
#include "rules/third_deal_decision.h"

#include <QFrame>

void TFM_Main::ShowAdvice() {
    if ((State != tsHolding && State != tsHoldAgain) || PanelBlock->Blocked())
        return;
    QString text;
    if (State == tsHoldAgain) {
        text =
            ThirdDealAdviceText(DecideThirdDeal(DrawOutcomes(), ComboTable[ComboIndex].Multiplier));
    } else if (FirstOfThreeDeals()) {
        if (FirstHolds == nullptr || (!FirstHolds->Running() && !FirstHolds->Result()))
            StartFirstHolds();
        const auto& holds = FirstHolds->Result();
        text = holds ? FirstHoldAdviceText(BestThreeDealHold(*holds)) : AdviceComingText();
        AdviceComing = !holds;
    } else {
        text = HoldAdviceText(LedText(QT_TRANSLATE_NOOP("LedText", "HOLD")).Shown(),
                              BestHold(DrawOutcomes()));
    }
    const bool coming = AdviceComing;
    ShowAside(text);
    AsideIsAdvice = true;
    AdviceComing = coming;
}

void TFM_Main::ShowAside(const LedText& text) {
    if (!AdviceShown)
        AdviceCovered = LedSources[2];
    ShowLedLine(text, 2);
    AdviceShown = true;
    AsideIsAdvice = false;
    AdviceComing = false;
}

void TFM_Main::HideAdvice() {
    AdviceComing = false;
    if (!AdviceShown)
        return;
    AdviceShown = false;
    ShowLedLine(AdviceCovered, 2);
}
