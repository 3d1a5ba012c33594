#include "rules/three_deal_hold_value.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/hand_key.h"
#include "rules/sixteen_sums.h"
#include "rules/third_deal_decision.h"

#include <algorithm>
#include <bit>

// The second hands are walked with their lowest drawn card innermost: for the other four cards
// (the held ones, then the other drawn ones), W of their subsets is looked up once, and W of
// those subsets with the lowest card lies in runs of consecutive entries. A third-deal hold's
// exact pay sum follows from those by taking away what the hands holding more of the second
// hand add (a Möbius transform), and it is worked out only where a bound says it may matter.

namespace {

constexpr auto Ones = [] {
    std::array<int, 16> n{};
    for (unsigned c = 0; c < 16; ++c)
        n[c] = std::popcount(c);
    return n;
}();

} // namespace

ThreeDealHold ValueOfFirstHold(const ThreeDealTables& tables, unsigned hold,
                               const HoldOutcome& secondDeal, const UsedCardFlags& used,
                               const std::stop_token& stop) {
    const Multipliers& pays = tables.Pays();
    const std::vector<CardCode>& left = tables.Left();
    ThreeDealHold result;
    result.HoldMask = static_cast<std::uint8_t>(hold);
    const int drawn = 5 - std::popcount(hold);
    const int thirdLeft = tables.LeftCount() - drawn;
    const std::int64_t common = CommonDrawCount(thirdLeft);
    result.SecondDeals = Choose(tables.LeftCount(), drawn);
    result.Denominator = result.SecondDeals * common;
    if (drawn == 0) {
        const Hand& table = tables.Table();
        const ThirdDealChoice choice = DecideThirdDeal(
            EvaluateHolds(tables.Counts(), table, used, pays), pays[EvaluateHand(table)]);
        result.ThirdDeals = choice.TakeThirdDeal();
        result.Numerator =
            std::max(choice.DrawNumerator, choice.DeclineNumerator) * (common / choice.Denominator);
        return result;
    }
    // A third-deal hold of k cards draws from thirdLeft; its pay sum times scale[k] is its
    // expected payout over `common`.
    std::array<std::int64_t, 6> scale{}, draws{};
    for (int k = 0; k <= 5; ++k) {
        draws[k] = Choose(thirdLeft, 5 - k);
        scale[k] = common / draws[k];
    }
    // By the second hand's class and a set c of the other cards: the least pay sums of the
    // holds of c with the lowest card, and of c alone, that beat declining its win. A third
    // deal beats a win w only through a hold whose pay sum is above w + 1 times its draws.
    std::array<SixteenSums, ComboCount> beatWith{}, beatWithout{};
    for (int k = 0; k < ComboCount; ++k) {
        const std::int64_t least = pays[k] + 1;
        beatWith[k] = SixteenSums::Of([&](unsigned c) { return least * draws[Ones[c] + 1]; });
        beatWithout[k] = SixteenSums::Of([&](unsigned c) { return least * draws[Ones[c]]; });
    }
    const auto drawsOf = SixteenSums::Of([&](unsigned c) { return draws[Ones[c]]; });

    // The second hand's cards other than the lowest drawn one: bits 0 .. held - 1 the held
    // cards in slot order, then the other drawn cards in ascending order.
    std::array<unsigned, 5> heldSlots{};
    int held = 0;
    for (int i = 0; i < 5; ++i)
        if (hold & (1u << i))
            heldSlots[held++] = 1u << i;
    HandKey heldKey;
    for (int i = 0; i < held; ++i)
        heldKey.Add(tables.Table()[std::countr_zero(heldSlots[i])]);

    // Per subset c of the other cards: the tables of W for its held slots and its number of
    // drawn cards, which only the colex index of those drawn cards picks an entry of.
    std::array<const std::int64_t*, 16> withinTable{}, rowTable{};
    std::array<const std::uint64_t*, 16> promisingTable{};
    for (unsigned c = 0; c < 16; ++c) {
        unsigned g = 0;
        for (int i = 0; i < held; ++i)
            if (c & (1u << i))
                g |= heldSlots[i];
        const int s = Ones[c >> held];
        withinTable[c] = tables.Sets(hold, g, s);
        if (c != 15) {
            rowTable[c] = tables.Sets(hold, g, s + 1);
            promisingTable[c] = tables.Promising(hold, g, s + 1);
        }
    }
    const unsigned drawnSets = 1u << (drawn - 1);
    const bool bounded = tables.Bounded();

    // Every second deal counts its win; one that goes on to a third deal adds what that gains.
    std::int64_t numerator = secondDeal.PaySum * common;
    std::int64_t thirdDeals = 0;
    // By a subset d of the other drawn cards (bit j: the j-th lowest), the colex index of d,
    // and that of d one place up, for the lowest card below them.
    std::array<std::int64_t, 16> index{}, shifted{};
    // The sets c whose drawn cards hold the lowest of the other drawn cards move along the runs
    // of those; the others keep their entries, and the promising masks they give, until a run
    // of runs ends.
    const unsigned moving = drawn > 1 ? 1u << held : 0;
    std::array<unsigned, 15> movingSets{}, fixedSets{};
    int movingCount = 0, fixedCount = 0;
    for (unsigned c = 0; c < 15; ++c)
        if (c & moving)
            movingSets[static_cast<std::size_t>(movingCount++)] = c;
        else
            fixedSets[static_cast<std::size_t>(fixedCount++)] = c;
    std::uint64_t fixedPromising = 0, fixedPaying = 0;
    ForEachSet(tables.LeftCount(), drawn - 1, [&](const int* q, std::int64_t) {
        if (stop.stop_requested())
            return;
        const bool restart = drawn == 1 || q[0] == 0;
        if (!restart) {
            // In colex order the lowest card has moved one place up, the others stayed.
            for (unsigned d = 1; d < drawnSets; d += 2) {
                index[d] += 1;
                shifted[d] += q[0] - 1;
            }
        } else {
            for (unsigned d = 1; d < drawnSets; ++d) {
                const int top = 31 - std::countl_zero(d);
                const unsigned rest = d & ~(1u << top);
                index[d] = index[rest] + Choose(q[top], Ones[rest] + 1);
                shifted[d] = shifted[rest] + Choose(q[top], Ones[rest] + 2);
            }
        }
        const int lowestEnd = drawn > 1 ? q[0] : tables.LeftCount();
        // The lowest cards that make some hold with them pay more than its draws, and more
        // than the least win and a stake: with no multiplier below 0, only they can make such
        // a hold beat declining nothing, or any win.
        if (restart) {
            fixedPromising = 0;
            fixedPaying = 0;
            for (int i = 0; i < fixedCount; ++i) {
                const unsigned c = fixedSets[i];
                const std::uint64_t* masks = promisingTable[c] + 2 * index[c >> held];
                fixedPromising |= masks[0];
                fixedPaying |= masks[1];
            }
        }
        std::uint64_t promising = fixedPromising, paying = fixedPaying;
        for (int i = 0; i < movingCount; ++i) {
            const unsigned c = movingSets[i];
            const std::uint64_t* masks = promisingTable[c] + 2 * index[c >> held];
            promising |= masks[0];
            paying |= masks[1];
        }
        const std::uint64_t below = (std::uint64_t{1} << lowestEnd) - 1;
        promising &= below;
        paying &= below;
        // W of the sets of c without the lowest card; then, less what the hands holding more of
        // the others add, what the hold of c without it is worth at most. The first is never
        // below the second, so where no W is above its draws the second is not needed.
        SixteenSums within =
            SixteenSums::Of([&](unsigned c) { return withinTable[c][index[c >> held]]; });
        bool withinPromising = !bounded || within.Above(drawsOf) != 0;
        if (withinPromising) {
            within.SubtractSupersets();
            withinPromising = !bounded || within.Above(drawsOf) != 0;
        }
        if (promising == 0 && !withinPromising)
            return;

        std::array<const std::int64_t*, 15> row; // W of the sets of c with the lowest card
        for (unsigned c = 0; c < 15; ++c)
            row[c] = rowTable[c] + shifted[c >> held];
        HandKey othersKey = heldKey;
        for (int i = 0; i < drawn - 1; ++i)
            othersKey.Add(left[q[i]]);
        // The second deal with the lowest card y, whose hand is of class k. withoutLowest, bit
        // c: the hold of c alone may beat declining.
        const auto leaf = [&](int y, int k, unsigned withoutLowest) {
            // The pay sum of the hold of c and the lowest card is what the hands that hold
            // them add, less those that hold more of the others.
            SixteenSums both =
                SixteenSums::Of([&](unsigned c) { return c == 15 ? pays[k] : row[c][y]; });
            both.SubtractSupersets();
            // Bits c: the holds, with the lowest card and without it, that beat declining.
            unsigned withLowest = 0x7fff;
            if (bounded) {
                withLowest = both.Above(beatWith[k]) & 0x7fff;
                for (unsigned m = withoutLowest; m != 0; m &= m - 1) {
                    const auto c = static_cast<unsigned>(std::countr_zero(m));
                    if (within[c] - both[c] <= beatWithout[k][c])
                        withoutLowest &= ~(1u << c);
                }
                if ((withLowest | withoutLowest) == 0)
                    return;
            }
            const std::int64_t decline = pays[k] * common;
            std::int64_t best = decline + common; // what a hold must beat
            for (unsigned m = withLowest; m != 0; m &= m - 1) {
                const auto c = static_cast<unsigned>(std::countr_zero(m));
                best = std::max(best, both[c] * scale[Ones[c] + 1]);
            }
            for (unsigned m = withoutLowest; m != 0; m &= m - 1) {
                const auto c = static_cast<unsigned>(std::countr_zero(m));
                best = std::max(best, (within[c] - both[c]) * scale[Ones[c]]);
            }
            const std::int64_t third = best - common;
            if (third > decline) {
                numerator += third - decline;
                ++thirdDeals;
            }
        };
        const auto classWith = [&](int y) {
            HandKey key = othersKey;
            key.Add(left[static_cast<std::size_t>(y)]);
            return static_cast<int>(key.Class());
        };
        if (!bounded) {
            for (int y = 0; y < lowestEnd; ++y)
                leaf(y, classWith(y), 0xffff);
            return;
        }
        const auto mayGain = [&](int y, int k) {
            return ((pays[k] > 0 ? paying : promising) & (std::uint64_t{1} << y)) != 0;
        };
        if (!withinPromising) {
            for (; promising != 0; promising &= promising - 1) {
                const int y = std::countr_zero(promising);
                const int k = classWith(y);
                if (mayGain(y, k))
                    leaf(y, k, 0);
            }
            return;
        }
        // Some hold without the lowest card may beat declining a small win: by class, which.
        std::array<unsigned, ComboCount> withinBeating{};
        unsigned known = 0;
        for (int y = 0; y < lowestEnd; ++y) {
            const int k = classWith(y);
            if ((known & (1u << k)) == 0) {
                known |= 1u << k;
                withinBeating[k] = within.Above(beatWithout[k]);
            }
            if (withinBeating[k] != 0 || mayGain(y, k))
                leaf(y, k, withinBeating[k]);
        }
    });
    result.Numerator = numerator;
    result.ThirdDeals = thirdDeals;
    return result;
}
