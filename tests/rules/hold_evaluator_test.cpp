#include "rules/card_text.h"
#include "rules/deal_classes.h"
#include "rules/hold_evaluator.h"

#include "tests/support/card_positions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Deals every draw of every hold one by one from the cards still in the deck.
HoldOutcomes BruteForce(const Position& p, std::int16_t deckSize) {
    std::vector<CardCode> left;
    for (CardCode c = 0; c < deckSize; ++c)
        if (!p.Used[c])
            left.push_back(c);
    HoldOutcomes outcomes{};
    for (int mask = 0; mask < 32; ++mask) {
        HoldOutcome& o = outcomes[mask];
        o.HoldMask = static_cast<std::uint8_t>(mask);
        std::vector<int> slots;
        for (int i = 0; i < 5; ++i)
            if (!(mask & (1 << i)))
                slots.push_back(i);
        // Draws in ascending order of their places in `left`.
        std::vector<int> pick(slots.size());
        const auto deal = [&](auto& self, std::size_t k, std::size_t from) -> void {
            if (k == slots.size()) {
                Hand h = p.Table;
                for (std::size_t j = 0; j < k; ++j)
                    h[slots[j]] = left[pick[j]];
                ++o.DrawCount;
                ++o.FinalCounts[EvaluateHand(h)];
                return;
            }
            for (std::size_t i = from; i < left.size(); ++i) {
                pick[k] = static_cast<int>(i);
                self(self, k + 1, i + 1);
            }
        };
        deal(deal, 0, 0);
    }
    return outcomes;
}

struct HoldCase {
    std::int16_t DeckSize;
    const char* Table;
    const char* Out; // dealt earlier in the hand and thrown away
};

TEST(HoldEvaluator, EveryHoldCountsTheDrawsLikeDealingThemOut) {
    const HoldCase cases[] = {
        {52, "KS 9D JS AS QS", ""},
        {52, "2H 7C 7D KS 10H", ""},
        {53, "AS KD 10H 3C JOKER", ""},
        {53, "5H 6H 7H 8H 9C", ""},
        {52, "JH JD 4C 5S 8H", "2C 7D 9D QH KH"},
        {53, "JOKER 4S 4D 9C QC", "AS AH 2D 3D 6S"},
        {53, "4S 4D 9C QC KH", "JOKER 10S"},
    };
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + " / out: " + c.Out);
        const Position p = MakePosition(c.Table, c.Out);
        const auto exact = EvaluateHolds(GameDrawCounts(c.DeckSize), p.Table, p.Used, pays);
        const auto dealt = BruteForce(p, c.DeckSize);
        for (int mask = 0; mask < 32; ++mask) {
            SCOPED_TRACE("hold mask " + std::to_string(mask));
            EXPECT_EQ(exact[mask].HoldMask, mask);
            EXPECT_EQ(exact[mask].DrawCount, dealt[mask].DrawCount);
            EXPECT_EQ(exact[mask].FinalCounts, dealt[mask].FinalCounts);
        }
    }
}

TEST(HoldEvaluator, FourToTheRoyalFlushIsWorthItsCountedDraws) {
    // Of the 47 draws: the ten of spades (royal flush, 50), eight other spades (flush, 7),
    // three other tens (straight, 5), twelve aces to jacks (a high pair, 1).
    const Position p = MakePosition("KS 9D JS AS QS", "");
    const auto outcomes =
        EvaluateHolds(GameDrawCounts(52), p.Table, p.Used, MultipliersOf(BuiltInPayTable()));
    const HoldOutcome& best = BestHold(outcomes);
    EXPECT_EQ(best.HoldMask, 0b11101);
    EXPECT_EQ(best.DrawCount, 47);
    EXPECT_EQ(best.PaySum, 50 + 8 * 7 + 3 * 5 + 12);
    EXPECT_DOUBLE_EQ(best.ExpectedPayout(), 133.0 / 47);
}

TEST(HoldEvaluator, RankingPutsBetterPayoutsFirstAndBreaksTiesBySuitBlindRules) {
    const Position p = MakePosition("AS AH 5C 7D 9D", "");
    const auto ranked = RankedHolds(
        EvaluateHolds(GameDrawCounts(52), p.Table, p.Used, MultipliersOf(BuiltInPayTable())));
    EXPECT_EQ(ranked[0].HoldMask, 0b00011); // the pair of aces
    for (std::size_t i = 1; i < ranked.size(); ++i)
        EXPECT_FALSE(BetterHold(ranked[i], ranked[i - 1]));
    // Holding one ace or the other differs only by a change of suits: they tie on payout and
    // classes, and the lower mask comes first.
    const auto place = [&](int mask) {
        for (std::size_t i = 0; i < ranked.size(); ++i)
            if (ranked[i].HoldMask == mask)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(ranked[place(0b01)].PaySum, ranked[place(0b10)].PaySum);
    EXPECT_EQ(place(0b10), place(0b01) + 1);
}

TEST(HoldEvaluator, TheBestHoldEndsAlikeWhateverTheSuitsAndSlots) {
    // The joker deck has holds that tie on payout but not on final classes; choosing among
    // them by slot alone would make the whole-game figures depend on which deal stands for
    // its class.
    const DrawCounts& counts = GameDrawCounts(53);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    int differing = 0;
    ForEachDealClass(counts.Deck(), [&](const Hand& deal, int) {
        Hand moved{};
        UsedCardFlags used{}, movedUsed{};
        for (int i = 0; i < 5; ++i) {
            const CardCode c = deal[i];
            moved[4 - i] = c == JokerCode ? c : static_cast<CardCode>((c + 13) % 52);
            used[c] = true;
            movedUsed[moved[4 - i]] = true;
        }
        const HoldOutcome a = BestHold(EvaluateHolds(counts, deal, used, pays));
        const HoldOutcome b = BestHold(EvaluateHolds(counts, moved, movedUsed, pays));
        differing += a.FinalCounts != b.FinalCounts;
    });
    EXPECT_EQ(differing, 0);
}

} // namespace
