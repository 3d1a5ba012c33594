/*
 * Puts both choices over the best hold's draw count so they compare as whole numbers: PaySum 60,
 * 40 draws and multiplier 1 give 20 against 40, so decline.
 */
#include "rules/third_deal_decision.h"

ThirdDealChoice DecideThirdDeal(const HoldOutcomes& outcomes, std::int16_t secondWinMultiplier) {
    ThirdDealChoice choice;
    choice.BestHold = BestHold(outcomes);
    choice.Denominator = choice.BestHold.DrawCount;
    choice.DrawNumerator = choice.BestHold.PaySum - choice.BestHold.DrawCount;
    choice.DeclineNumerator = std::int64_t{secondWinMultiplier} * choice.BestHold.DrawCount;
    return choice;
}
