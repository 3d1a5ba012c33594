/*
 * Cuts the game's deal classes into numbered parts, plays each class with its best first hold, and
 * sums the results exactly. A part's sums are whole numbers over denominators common to all holds,
 * so parts can be added in any order without rounding. Division comes last, in ThreeDealReturnOf.
 */
#include "rules/three_deal_game.h"

#include "rules/binomial.h"
#include "rules/deal_classes.h"
#include "rules/three_deal_holds.h"

#include <algorithm>
#include <numeric>
#include <string>

ThreeDealSums& ThreeDealSums::operator+=(const ThreeDealSums& more) {
    Value += more.Value;
    ThirdDeals += more.ThirdDeals;
    DealClasses += more.DealClasses;
    Deals += more.Deals;
    return *this;
}

ThreeDealDenominators ThreeDealDenominatorsOf(const DrawCounts& counts) {
    const int left = counts.DeckCount() - 5;
    ThreeDealDenominators d{1, 1};
    for (int drawn = 0; drawn <= 5; ++drawn) {
        const std::int64_t third = CommonDrawCount(left - drawn);
        const __int128 value = static_cast<__int128>(Choose(left, drawn)) * third;
        // Euclid's algorithm, written out for 128-bit values, leaves the greatest common divisor
        // in a. For 12 and 18 it ends with a = 6, and the multiple becomes 12 / 6 * 18 = 36;
        // dividing first keeps the step smaller.
        __int128 a = d.Value, b = value;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        d.Value = d.Value / a * value;
        d.ThirdDeals = std::lcm(d.ThirdDeals, Choose(left, drawn));
    }
    return d;
}

void ForEachDealClassOfPart(const OddsDeck& deck, int part,
                            const std::function<void(std::int64_t, const Hand&, int)>& visit) {
    std::int64_t number = 0;
    ForEachDealClass(deck, [&](const Hand& deal, int weight) {
        if (ThreeDealPartOf(number) == part)
            visit(number, deal, weight);
        // Classes of other parts are counted too, so a class has the same number whichever part is
        // asked for.
        ++number;
    });
}

void AddThreeDealHold(ThreeDealSums& sums, const ThreeDealDenominators& d,
                      const ThreeDealHold& hold, int weight) {
    // With a common Value of 36, a hold worth 5/12 in a class of weight 4 adds 5 * 4 * 3 = 60,
    // which over 36 * 4 is 5/12 again.
    sums.Value += static_cast<__int128>(hold.Numerator) * weight * (d.Value / hold.Denominator);
    sums.ThirdDeals += hold.ThirdDeals * weight * (d.ThirdDeals / hold.SecondDeals);
    ++sums.DealClasses;
    sums.Deals += weight;
}

void ForEachBestFirstHoldOfPart(
    const DrawCounts& counts, const Multipliers& pays, int part, std::stop_token stop,
    const std::function<void(const Hand& deal, int weight, const UsedCardFlags& used,
                             const ThreeDealHold& best)>& visit) {
    ForEachDealClassOfPart(counts.Deck(), part, [&](std::int64_t, const Hand& deal, int weight) {
        if (stop.stop_requested())
            return;
        UsedCardFlags used{};
        for (const CardCode c : deal)
            used[c] = true;
        // The best hold is a temporary that lasts for this call, so visit must copy what it wants
        // to keep. A stop during the evaluation does not prevent this call.
        visit(deal, weight, used,
              BestThreeDealHold(EvaluateThreeDealHolds(counts, deal, used, pays, stop)));
    });
}

ThreeDealSums AnalyseThreeDealPart(const DrawCounts& counts, const Multipliers& multipliers,
                                   int part, std::stop_token stop) {
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    ThreeDealSums sums;
    ForEachBestFirstHoldOfPart(
        counts, multipliers, part, stop,
        [&](const Hand&, int weight, const UsedCardFlags&, const ThreeDealHold& best) {
            AddThreeDealHold(sums, d, best, weight);
        });
    return sums;
}

std::vector<ThreeDealPartSize> ThreeDealPartSizes(const OddsDeck& deck) {
    std::vector<ThreeDealPartSize> sizes(ThreeDealParts);
    std::int64_t number = 0;
    ForEachDealClass(deck, [&](const Hand&, int weight) {
        // Numbers the classes just as ForEachDealClassOfPart does, so these sizes are those of the
        // parts it visits.
        ThreeDealPartSize& size = sizes[static_cast<std::size_t>(ThreeDealPartOf(number++))];
        ++size.DealClasses;
        size.Deals += weight;
    });
    return sizes;
}

ThreeDealReturn ThreeDealReturnOf(const DrawCounts& counts, const ThreeDealSums& sums) {
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    ThreeDealReturn r;
    // Sums without deals give the default return instead of a division by zero.
    if (sums.Deals == 0)
        return r;
    r.Value = static_cast<double>(static_cast<long double>(sums.Value) /
                                  (static_cast<long double>(d.Value) * sums.Deals));
    r.ThirdDealShare = static_cast<double>(static_cast<long double>(sums.ThirdDeals) /
                                           (static_cast<long double>(d.ThirdDeals) * sums.Deals));
    return r;
}

std::string WholeNumberText(__int128 n) {
    if (n == 0)
        return "0";
    const bool negative = n < 0;
    std::string digits;
    // Takes digits from the last to the first and turns them round at the end. A remainder has the
    // sign of n, so it is the digit that is negated and not n, whose lowest value has no positive
    // counterpart: -305 gives 5, 0, 3, then the sign.
    for (; n != 0; n /= 10)
        digits += static_cast<char>('0' + (negative ? -(n % 10) : n % 10));
    if (negative)
        digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}
