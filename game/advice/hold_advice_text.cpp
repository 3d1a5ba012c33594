#include "game/advice/hold_advice_text.h"

#include "rules/play_figures_text.h"

namespace {

constexpr int StatusWidth = 16;

} // namespace

QString HoldAdviceText(const QString& word, const HoldOutcome& best) {
    const QString slots = QString::fromStdString(HoldSlots(best.HoldMask));
    const QString hold = word + u' ' + (slots.isEmpty() ? QStringLiteral("NONE") : slots);
    const double payout = best.ExpectedPayout();
    const bool whole = best.PaySum % best.DrawCount == 0;
    for (int decimals = whole ? 0 : 3; decimals > 0; --decimals) {
        const QString text = hold + QStringLiteral(" X") + QString::number(payout, 'f', decimals);
        if (text.size() <= StatusWidth)
            return text;
    }
    return hold + QStringLiteral(" X") + QString::number(payout, 'f', 0);
}
