#include "rules/perfect_play.h"

#include "rules/binomial.h"
#include "rules/deal_classes.h"

#include <numeric>

GameAnalysis AnalyseGame(const DrawCounts& counts, const Multipliers& multipliers,
                         const std::function<void(double)>& progress, std::stop_token stop) {
    const int left = counts.DeckCount() - 5;
    // One denominator for every number of cards drawn, so the sums stay exact integers.
    std::int64_t common = 1;
    for (int k = 0; k <= 5; ++k)
        common = std::lcm(common, Choose(left, k));

    GameAnalysis result;
    result.Deals = Choose(counts.DeckCount(), 5);
    result.Denominator = result.Deals * common;
    std::int64_t classes = 0;
    if (progress)
        ForEachDealClass(counts.Deck(), [&](const Hand&, int) { ++classes; });
    ForEachDealClass(counts.Deck(), [&](const Hand& deal, int weight) {
        if (stop.stop_requested())
            return;
        UsedCardFlags used{};
        for (const CardCode c : deal)
            used[c] = true;
        const HoldOutcomes outcomes = EvaluateHolds(counts, deal, used, multipliers);
        const HoldOutcome& best = BestHold(outcomes);
        const std::int64_t scale = weight * (common / best.DrawCount);
        for (int c = 0; c < ComboCount; ++c)
            result.FinalNumerators[c] += best.FinalCounts[c] * scale;
        if (++result.DealClasses % 4096 == 0 && progress)
            progress(static_cast<double>(result.DealClasses) / classes);
    });
    long double paid = 0;
    for (int c = 0; c < ComboCount; ++c) {
        result.FinalChance[c] = static_cast<double>(
            static_cast<long double>(result.FinalNumerators[c]) / result.Denominator);
        paid += static_cast<long double>(result.FinalNumerators[c]) * multipliers[c];
    }
    result.Return = static_cast<double>(paid / result.Denominator);
    if (progress)
        progress(1.0);
    return result;
}
