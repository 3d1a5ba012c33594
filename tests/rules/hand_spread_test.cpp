/*
 * Checks how the game's hands end, on one stake or two, and the mean and variance of the net
 * result that follow from those ends. On decks of 16 to 21 cards the counted figures are held
 * against hands dealt out one by one. On the game's own decks, single deals are checked against
 * the value of their best first hold, and the stored ends against the stored returns and a fresh
 * count. Counts over a shared denominator are compared as whole numbers, so no rounding can hide a
 * difference; means and variances are compared within small tolerances.
 */
#include "rules/binomial.h"
#include "rules/deal_classes.h"
#include "rules/hand_ends.h"
#include "rules/known_hand_ends.h"
#include "rules/third_deal_decision.h"
#include "rules/three_deal_ends.h"
#include "rules/three_deal_holds.h"
#include "rules/three_deal_returns.h"
#include "tests/support/card_positions.h"
#include "tests/support/deal_each.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Payouts by final class, from Nothing up to the royal flush; 9 and 6 are those of the full house
// and the flush.
constexpr Multipliers NineSixJacks{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
// One bit per rank: bit 0 is the ace, bits 10 to 12 the jack to the king. Four ranks in four suits
// make 16 cards, and the ten at bit 9 brings them to 20.
constexpr std::uint16_t JackToAce = 1u << 0 | 1u << 10 | 1u << 11 | 1u << 12;
constexpr std::uint16_t TenToAce = JackToAce | 1u << 9;

// Moments of the net result, summed plainly over hands dealt out one by one.
struct Moments {
    long double Weight = 0, Sum = 0, Squares = 0;
    void Add(long double net, long double weight) {
        Weight += weight;
        Sum += net * weight;
        Squares += net * net * weight;
    }
    double Mean() const { return static_cast<double>(Sum / Weight); }
    double Variance() const {
        // The mean of the squares less the square of the mean, worked out in long double and
        // narrowed only at the end, as the subtraction costs digits.
        return static_cast<double>(Squares / Weight - (Sum / Weight) * (Sum / Weight));
    }
};

// The flags are taken by value, so a call can add a second hand to those of a first without
// changing the caller's set.
UsedCardFlags UsedBy(const Hand& cards, UsedCardFlags used = {}) {
    for (const CardCode c : cards)
        used[c] = true;
    return used;
}

// The 32 holds of a hand with their draws dealt out one by one.
HoldOutcomes DealtHolds(const OddsDeck& deck, const Hand& hand, const UsedCardFlags& used,
                        const Multipliers& pays) {
    HoldOutcomes holds{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldOutcome& o = holds[mask];
        o.HoldMask = static_cast<std::uint8_t>(mask);
        // A set bit in the mask keeps that slot. The used flags must already hold the hand itself,
        // or its thrown cards could be drawn again.
        DealEach(hand, mask, DeckLeft(deck, used), [&](const Hand& f) {
            const auto c = EvaluateHand(f);
            ++o.FinalCounts[c];
            ++o.DrawCount;
            o.PaySum += pays[c];
        });
    }
    return holds;
}

TEST(HandSpread, NineSixJacksOnFiftyTwoCardsSwingsByItsPublishedFigures) {
    const HandEnds ends = HandEndsOf(AnalyseGame(GameDrawCounts(52), NineSixJacks));
    const HandSpread spread = SpreadOf(ends, NineSixJacks);
    // The published figure is the return per stake; the mean is the net result, so the stake of 1
    // comes off.
    EXPECT_NEAR(spread.Mean, 0.995439043695 - 1, 1e-12);
    EXPECT_NEAR(spread.Variance, 19.51, 0.005);
    EXPECT_NEAR(spread.Deviation, 4.42, 0.005);
    EXPECT_NEAR(spread.Deviation * spread.Deviation, spread.Variance, 1e-9);
}

TEST(HandSpread, NetResultsMergeEqualPayoutsAndAddUpToEveryHand) {
    // Ten hands in all: five lose their stake (-1), two get 1 back for 1 (0), and three get 2 back
    // for two stakes (0).
    HandEnds ends;
    ends.Denominator = 10;
    ends.OneStake[Nothing] = 5;
    ends.OneStake[JacksOrBetter] = 2;
    ends.TwoStakes[TwoPair] = 3; // pays 2 on two stakes: nets as Jacks or better's 1 on one
    const Multipliers pays{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
    const auto results = NetResults(ends, pays);
    // Classes that end no hand give no entry, and the best net result comes first.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Net, 0);
    EXPECT_DOUBLE_EQ(results[0].Chance, 0.5);
    EXPECT_EQ(results[1].Net, -1);
    EXPECT_DOUBLE_EQ(results[1].Chance, 0.5);
    EXPECT_DOUBLE_EQ(ClassShare(ends, TwoPair), 0.3);
    const HandSpread spread = SpreadOf(ends, pays);
    EXPECT_DOUBLE_EQ(spread.Mean, -0.5);
    // The mean of the squares is 0.5 * 1, the square of the mean 0.25, which leaves 0.25.
    EXPECT_DOUBLE_EQ(spread.Variance, 0.25);
}

struct SmallGame {
    const char* Name;
    OddsDeck Deck;
    Multipliers Pays;
};

std::vector<SmallGame> SmallGames() {
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    return {{"16 cards, built-in pays", MakeOddsDeck(JackToAce, false), builtIn},
            {"16 cards, 9/6", MakeOddsDeck(JackToAce, false), NineSixJacks},
            {"17 cards with the joker, built-in pays", MakeOddsDeck(JackToAce, true), builtIn},
            {"21 cards with the joker, 9/6", MakeOddsDeck(TenToAce, true), NineSixJacks}};
}

// Each deck and each pay table once, where three deals take longer to count.
std::vector<SmallGame> SmallThreeDealGames() {
    return {{"16 cards, built-in pays", MakeOddsDeck(JackToAce, false),
             MultipliersOf(BuiltInPayTable())},
            {"17 cards with the joker, 9/6", MakeOddsDeck(JackToAce, true), NineSixJacks}};
}

TEST(HandSpread, TwoDealsSwingAsEveryBestHoldDealtOut) {
    for (const SmallGame& g : SmallGames()) {
        SCOPED_TRACE(g.Name);
        const DrawCounts counts(g.Deck);
        Moments dealt;
        // One deal stands for its class, and weight says how many deals it stands for.
        ForEachDealClass(g.Deck, [&](const Hand& deal, int weight) {
            const UsedCardFlags used = UsedBy(deal);
            // The choice goes through the same BestHold as the analysis. Holds that tie on payout
            // can differ in their final classes, so another way of breaking ties could change the
            // variance.
            const HoldOutcome best = BestHold(DealtHolds(g.Deck, deal, used, g.Pays));
            DealEach(deal, best.HoldMask, DeckLeft(g.Deck, used), [&](const Hand& f) {
                // Dividing by the number of draws gives each deal its weight as a whole, whether
                // its best hold has one way to end or thousands.
                dealt.Add(g.Pays[EvaluateHand(f)] - 1,
                          static_cast<long double>(weight) / best.DrawCount);
            });
        });
        const HandSpread spread = SpreadOf(HandEndsOf(AnalyseGame(counts, g.Pays)), g.Pays);
        EXPECT_NEAR(spread.Mean, dealt.Mean(), 1e-12);
        EXPECT_NEAR(spread.Variance, dealt.Variance(), 1e-9);
    }
}

// A first hold's ends with every second deal and every third deal's draws dealt out.
FirstHoldEnds DealtEnds(const OddsDeck& deck, const Hand& deal, unsigned hold,
                        const Multipliers& pays, std::int64_t denominator) {
    // Each second deal gets an equal part of the denominator, and passes it on whole: to its own
    // class when the hand stops there, or split evenly over its third draws. The denominator must
    // therefore divide evenly at both steps, as the divisions are in whole numbers.
    FirstHoldEnds ends;
    ends.Denominator = denominator;
    std::int64_t seconds = 0;
    // A first pass only counts the second deals, since the part of each must be known before any
    // is entered.
    DealEach(deal, hold, DeckLeft(deck, UsedBy(deal)), [&](const Hand&) { ++seconds; });
    const std::int64_t perSecond = denominator / seconds;
    DealEach(deal, hold, DeckLeft(deck, UsedBy(deal)), [&](const Hand& second) {
        // The first deal's cards stay out as well: what was thrown away then cannot come back in
        // the third deal.
        const UsedCardFlags used = UsedBy(second, UsedBy(deal));
        const auto kept = EvaluateHand(second);
        const ThirdDealChoice choice =
            DecideThirdDeal(DealtHolds(deck, second, used, pays), pays[kept]);
        if (!choice.TakeThirdDeal()) {
            ends.OneStake[kept] += perSecond;
            // Leaves only this call of the lambda; the next second deal follows.
            return;
        }
        for (int c = 0; c < ComboCount; ++c)
            ends.TwoStakes[c] +=
                choice.BestHold.FinalCounts[c] * (perSecond / choice.BestHold.DrawCount);
    });
    return ends;
}

TEST(ThreeDealEnds, FirstHoldsEndAsTheirSecondAndThirdDealsDealtOut) {
    for (const SmallGame& g : SmallThreeDealGames()) {
        SCOPED_TRACE(g.Name);
        const DrawCounts counts(g.Deck);
        std::array<int, 6> byDrawn{}; // a few deals for every number of cards the best hold draws
        ForEachDealClass(g.Deck, [&](const Hand& deal, int) {
            const UsedCardFlags used = UsedBy(deal);
            const ThreeDealHold best =
                BestThreeDealHold(EvaluateThreeDealHolds(counts, deal, used, g.Pays));
            const int drawn = 5 - std::popcount(best.HoldMask);
            // Dealing out two further deals grows quickly with the cards drawn, so one deal is
            // checked for each number from three up and two for each smaller number.
            if (byDrawn[drawn]++ >= (drawn >= 3 ? 1 : 2))
                return;
            const FirstHoldEnds ends = EndsOfFirstHold(counts, deal, used, best.HoldMask, g.Pays);
            // Given the denominator of the tested result, the dealt counts come out on the same
            // scale and can be compared exactly.
            const FirstHoldEnds dealt =
                DealtEnds(g.Deck, deal, best.HoldMask, g.Pays, ends.Denominator);
            EXPECT_EQ(ends.Denominator, best.Denominator);
            EXPECT_EQ(ends.OneStake, dealt.OneStake);
            EXPECT_EQ(ends.TwoStakes, dealt.TwoStakes);
        });
    }
}

// The value the ends make, paid less the second stakes, over the same denominator.
__int128 ValueOf(const ThreeDealEndSums& sums, const Multipliers& pays) {
    __int128 value = 0;
    // Two pair paying 2 after a second stake counts 2 - 1 = 1, as much as a high pair paying 1 on
    // a single stake.
    for (int c = 0; c < ComboCount; ++c)
        value += sums.OneStake[c] * pays[c] + sums.TwoStakes[c] * (pays[c] - 1);
    return value;
}

TEST(ThreeDealEnds, TheWholeGameEndsAtTheReturnAndThirdDealsOfItsAnalysis) {
    for (const SmallGame& g : SmallThreeDealGames()) {
        SCOPED_TRACE(g.Name);
        const DrawCounts counts(g.Deck);
        const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
        ThreeDealEndSums ends;
        ThreeDealSums sums;
        // Both analyses come in the same parts, and their figures mean the whole game only once
        // each part has been added.
        for (int part = 0; part < ThreeDealParts; ++part) {
            ends += AnalyseThreeDealEndsPart(counts, g.Pays, part);
            sums += AnalyseThreeDealPart(counts, g.Pays, part);
        }
        EXPECT_EQ(ends.Deals, sums.Deals);
        EXPECT_EQ(ends.DealClasses, sums.DealClasses);
        EXPECT_EQ(ValueOf(ends, g.Pays), sums.Value);
        const HandEnds hand = HandEndsOf(counts, ends);
        __int128 all = 0, third = 0;
        for (int c = 0; c < ComboCount; ++c) {
            all += hand.OneStake[c] + hand.TwoStakes[c];
            third += hand.TwoStakes[c];
        }
        EXPECT_EQ(all, hand.Denominator);
        // Compares two shares of hands that take a third deal by cross multiplication, as they are
        // counted over different denominators, d.Value and d.ThirdDeals. The cast widens before
        // multiplying.
        EXPECT_EQ(third * d.ThirdDeals, static_cast<__int128>(sums.ThirdDeals) * d.Value);
        const HandSpread spread = SpreadOf(hand, g.Pays);
        EXPECT_NEAR(spread.Mean, ThreeDealReturnOf(counts, sums).NetPerFirstStake(), 1e-12);
        EXPECT_GT(spread.Variance, 0);
    }
}

TEST(ThreeDealEnds, DealsOfTheGameDecksEndAtTheValueOfTheirBestFirstHold) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    struct Case {
        bool Joker;
        const char* Deal;
    };
    // A hold of three cards, of two, and one of the joker.
    for (const Case& c : {Case{false, "JH QH KH 4C 9D"}, Case{false, "5S 5D 9C KH 2C"},
                          Case{true, "JOKER 8S 8D AC 3H"}}) {
        SCOPED_TRACE(c.Deal);
        const DrawCounts& counts = GameDrawCounts(c.Joker ? 53 : 52);
        // The empty second text means that no card was thrown away earlier.
        const Position p = MakePosition(c.Deal, "");
        const ThreeDealHold best =
            BestThreeDealHold(EvaluateThreeDealHolds(counts, p.Table, p.Used, pays));
        const FirstHoldEnds ends = EndsOfFirstHold(counts, p.Table, p.Used, best.HoldMask, pays);
        ASSERT_EQ(ends.Denominator, best.Denominator);
        std::int64_t value = 0, all = 0;
        for (int k = 0; k < ComboCount; ++k) {
            value += ends.OneStake[k] * pays[k] + ends.TwoStakes[k] * (pays[k] - 1);
            all += ends.OneStake[k] + ends.TwoStakes[k];
        }
        // The hold's numerator already has the second stakes taken off, which is why two-stake
        // ends count at one less than their payout.
        EXPECT_EQ(value, best.Numerator);
        EXPECT_EQ(all, ends.Denominator);
    }
}

TEST(KnownHandEnds, AreTheEndsOfTheGameDecksWithTheBuiltInPays) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "joker" : "52 cards");
        const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
        const HandEnds& two = KnownHandEnds(joker, false);
        const HandEnds counted = HandEndsOf(AnalyseGame(counts, pays));
        EXPECT_EQ(two.Denominator, counted.Denominator);
        // Without a third deal no second stake is placed, so the ends on one stake are the ones
        // compared.
        EXPECT_EQ(two.OneStake, counted.OneStake);
        const HandEnds& three = KnownHandEnds(joker, true);
        const auto& returns = KnownThreeDealFigures(joker).Whole;
        // Checked before returns is dereferenced below: a missing figure fails this test instead
        // of reading an empty optional.
        ASSERT_TRUE(returns.has_value());
        // The ends make the shipped return exactly.
        const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
        __int128 value = 0, third = 0, all = 0;
        for (int c = 0; c < ComboCount; ++c) {
            value += three.OneStake[c] * pays[c] + three.TwoStakes[c] * (pays[c] - 1);
            third += three.TwoStakes[c];
            all += three.OneStake[c] + three.TwoStakes[c];
        }
        // The denominator for one deal times the number of deals.
        EXPECT_EQ(three.Denominator, d.Value * returns->Deals);
        EXPECT_EQ(all, three.Denominator) << "every hand ends once";
        EXPECT_EQ(value, returns->Value);
        EXPECT_EQ(third * d.ThirdDeals, static_cast<__int128>(returns->ThirdDeals) * d.Value);
    }
}

} // namespace
