#pragma once
// The exact return of a hand of three deals played perfectly: for every first deal the best
// first hold (as BestThreeDealHold ranks them), its value and how often its best play goes on
// to a third deal, summed over the deals in whole numbers. The player is taken to be able to
// pay for every third deal. The deal classes are dealt round into ThreeDealParts fixed parts,
// the class numbered n in ForEachDealClass's order into part n mod ThreeDealParts, so that
// every part holds a like share of every kind of deal: threads, processes and a resumed run
// share the work evenly by parts, and any range of parts is about as long as any other of its
// size, and they add up the same sums.

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"
#include "rules/three_deal_holds.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

inline constexpr int ThreeDealParts = 4096;
// Changes whenever the sums a part adds up could change: the cut into parts, the denominators,
// what the sums count. Sums saved by another version are not those of this one.
inline constexpr int ThreeDealAnalysisVersion = 2;

// Sums over some deal classes, each weighed by its number of deals.
struct ThreeDealSums {
    __int128 Value = 0;          // of the best first hold's value, over ThreeDealGame's
    std::int64_t ThirdDeals = 0; // of the share of second deals that go on, over its
    std::int64_t DealClasses = 0;
    std::int64_t Deals = 0;

    ThreeDealSums& operator+=(const ThreeDealSums& more);
    bool operator==(const ThreeDealSums&) const = default;
};

// The part of the deal class numbered n in ForEachDealClass's order.
constexpr int ThreeDealPartOf(std::int64_t n) {
    return static_cast<int>(n % ThreeDealParts);
}

// Calls visit for each deal class of part with one deal of it, the number of its deals, the
// cards it uses and its best first hold; once stop is requested it visits no more.
void ForEachBestFirstHoldOfPart(
    const DrawCounts& counts, const Multipliers& pays, int part, std::stop_token stop,
    const std::function<void(const Hand& deal, int weight, const UsedCardFlags& used,
                             const ThreeDealHold& best)>& visit);

// The sums of one part, 0 .. ThreeDealParts - 1. Once stop is requested it ends soon, with
// sums that mean nothing.
ThreeDealSums AnalyseThreeDealPart(const DrawCounts& counts, const Multipliers& multipliers,
                                   int part, std::stop_token stop = {});

// What a part holds: its classes and their deals, as its sums count them.
struct ThreeDealPartSize {
    std::int64_t DealClasses = 0;
    std::int64_t Deals = 0;
};
// By part: the classes of any two differ by one at most.
std::vector<ThreeDealPartSize> ThreeDealPartSizes(const OddsDeck& deck);

// The denominators that turn a deck's sums into chances per first deal.
struct ThreeDealDenominators {
    __int128 Value;          // per deal: a common multiple of every first hold's Denominator
    std::int64_t ThirdDeals; // per deal: a common multiple of every first hold's SecondDeals
};
ThreeDealDenominators ThreeDealDenominatorsOf(const DrawCounts& counts);

// The deal classes of part in ForEachDealClass's order, each with its number there.
void ForEachDealClassOfPart(
    const OddsDeck& deck, int part,
    const std::function<void(std::int64_t n, const Hand& deal, int weight)>& visit);

// Adds a first hold of a deal class, with the class's weight, to sums.
void AddThreeDealHold(ThreeDealSums& sums, const ThreeDealDenominators& d,
                      const ThreeDealHold& hold, int weight);

// The figures a player asks for, from the sums of the whole game (or of some parts, then over
// their deals).
struct ThreeDealReturn {
    double Value = 0;          // paid per first stake, less the third deals' stakes
    double ThirdDealShare = 0; // of hands that go on to a third deal
    // Paid per credit staked, both stakes counted: (Value + share) / (1 + share).
    double PerCreditStaked() const { return (Value + ThirdDealShare) / (1 + ThirdDealShare); }
    // The hand's result in first stakes: what it pays less all it cost.
    double NetPerFirstStake() const { return Value - 1; }
};
ThreeDealReturn ThreeDealReturnOf(const DrawCounts& counts, const ThreeDealSums& sums);

// The decimal digits of a whole number of 128 bits.
std::string WholeNumberText(__int128 n);
