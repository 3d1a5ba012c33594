// The A key: the best hold of the cards on the table and its expected payout, on the status
// line until the key is pressed again or play goes on. It changes no hold and no state.

#include "game/table/tfm_main.h"

#include "rules/hold_evaluator.h"

#include <QFrame>

namespace {

constexpr int StatusWidth = 16;

// "HOLD 125 X2.291": the slots as the hold buttons number them, then the payout in stakes,
// with as many decimals as the line has room for.
QString AdviceText(const HoldOutcome& best) {
    QString slots;
    for (int i = 0; i < 5; ++i)
        if (best.HoldMask & (1 << i))
            slots += QChar(u'1' + i);
    const QString hold =
        QStringLiteral("HOLD ") + (slots.isEmpty() ? QStringLiteral("NONE") : slots);
    const double payout = best.ExpectedPayout();
    const bool whole = best.PaySum % best.DrawCount == 0;
    for (int decimals = whole ? 0 : 3; decimals > 0; --decimals) {
        const QString text = hold + QStringLiteral(" X") + QString::number(payout, 'f', decimals);
        if (text.size() <= StatusWidth)
            return text;
    }
    return hold + QStringLiteral(" X") + QString::number(payout, 'f', 0);
}

} // namespace

void TFM_Main::ShowAdvice() {
    if ((State != tsHolding && State != tsHoldAgain) || !PAN_Main->isEnabled())
        return;
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(DeckSize), Cards, UsedCards, MultipliersOf(ComboTable));
    AdviceCoveredText = LedTexts[2];
    ShowLedLine(AdviceText(BestHold(outcomes)), 2);
    AdviceShown = true;
}

void TFM_Main::HideAdvice() {
    if (!AdviceShown)
        return;
    AdviceShown = false;
    ShowLedLine(AdviceCoveredText, 2);
}
