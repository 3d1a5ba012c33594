/*
 * Checks the choice between taking a third deal and keeping the win, and the worth of each first
 * hold built on that choice, by counting the same figures a second way. Small decks are dealt out
 * completely, card by card, while the game's own decks are dealt out only for second deals, with
 * the hold evaluator judging each third deal. Values stay exact fractions of a stake, so nearly
 * every comparison is for equality, not nearness. A Position supplies the table cards together
 * with the flags of cards that can no longer be drawn. The last tests check how the whole game is
 * split into parts and recount one recorded part.
 */
#include "rules/binomial.h"
#include "rules/card_text.h"
#include "rules/deal_classes.h"
#include "rules/deck.h"
#include "rules/pay_table.h"
#include "rules/perfect_play.h"
#include "rules/random.h"
#include "rules/third_deal_decision.h"
#include "rules/three_deal_game.h"
#include "rules/three_deal_holds.h"
#include "rules/three_deal_returns.h"

#include "tests/support/card_positions.h"
#include "tests/support/deal_each.h"
#include "tests/support/fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Indexed by the result of EvaluateHand, so the order of the entries has to follow the order of
// the hand ranks. Entry 2, for example, is what two pair pays per stake.
constexpr Multipliers NineSixJacks{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
// Bit 0 is the ace, bit 9 the ten and bits 10 to 12 the jack, queen and king. Four ranks keep a
// deck small enough to deal every second and third deal of every hold.
constexpr std::uint16_t JackToAce = 1u << 0 | 1u << 10 | 1u << 11 | 1u << 12;
constexpr std::uint16_t TenToAce = JackToAce | 1u << 9;

// The third deal dealt out card by card: the best hold's expected payout, less the stake.
Fraction ThirdDealWorth(const OddsDeck& deck, const Hand& second, const UsedCardFlags& used,
                        const Multipliers& pays) {
    // The flags must already cover the cards of the second hand as well as those thrown away
    // earlier, because whatever is not flagged here can be drawn.
    const auto left = DeckLeft(deck, used);
    // A draw that pays nothing loses the second stake, so with no negative multiplier -1 is the
    // least a hold can be worth and the starting value cannot hide a better one.
    Fraction best{-1, 1};
    for (unsigned mask = 0; mask < 32; ++mask) {
        std::int64_t sum = 0, draws = 0;
        DealEach(second, mask, left, [&](const Hand& h) {
            sum += pays[EvaluateHand(h)];
            ++draws;
        });
        // Each draw costs one stake, so the number of draws comes off the sum before dividing:
        // payouts of 124 over 46 draws give 78/46.
        const Fraction worth = Fraction::Of(sum - draws, draws);
        if (best < worth)
            best = worth;
    }
    return best;
}

// What one first hold is worth in stakes with the better choice made after every second deal, how
// many second deals it has, and after how many of them a third deal is better than collecting.
struct FirstHold {
    Fraction Value;
    std::int64_t SecondDeals = 0;
    std::int64_t ThirdDeals = 0;
};

// Nests two full deals: for each of the 32 holds every second hand is dealt, and for each second
// hand ThirdDealWorth deals every third. The cost multiplies quickly, so it suits only the
// cut-down decks: with 12 cards left, holding nothing alone gives 792 second hands.
std::array<FirstHold, 32> BruteForce(const OddsDeck& deck, const Position& p,
                                     const Multipliers& pays) {
    const auto left = DeckLeft(deck, p.Used);
    std::array<FirstHold, 32> holds{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        FirstHold& hold = holds[mask];
        Fraction sum;
        DealEach(p.Table, mask, left, [&](const Hand& second) {
            // A fresh copy for each second hand: its cards must be out of the third deal, but must
            // be available again when the next second hand is dealt. The cards discarded from the
            // first hand stay flagged throughout.
            UsedCardFlags used = p.Used;
            for (const CardCode c : second)
                used[c] = true;
            const Fraction collect{pays[EvaluateHand(second)], 1};
            const Fraction third = ThirdDealWorth(deck, second, used, pays);
            // The strict comparison leaves a tie with collecting, so a tie is not counted as a
            // third deal. The value would be the same either way, but the count has to follow the
            // same rule as the evaluator's to match it.
            hold.ThirdDeals += collect < third;
            sum = sum + (collect < third ? third : collect);
            ++hold.SecondDeals;
        });
        // All second deals are equally likely, so the mean is the sum divided by their number,
        // done exactly by multiplying the denominator.
        hold.Value = Fraction::Of(sum.Num, sum.Den * hold.SecondDeals);
    }
    return holds;
}

// Every second deal of a first hold dealt out, with the hold evaluator and the choice at HOLD
// AGAIN? on each: exact and plain, but a second of work for the holds that draw three cards.
ThreeDealHold DealtHold(const DrawCounts& counts, const Position& p, unsigned mask,
                        const Multipliers& pays) {
    const auto left = DeckLeft(counts.Deck(), p.Used);
    ThreeDealHold hold;
    hold.HoldMask = static_cast<std::uint8_t>(mask);
    Fraction sum;
    DealEach(p.Table, mask, left, [&](const Hand& second) {
        UsedCardFlags used = p.Used;
        for (const CardCode c : second)
            used[c] = true;
        // This replaces the inner dealing of ThirdDealWorth with one call of the evaluator for
        // each second hand, which makes the full decks affordable. The evaluator's own figures are
        // checked against dealt-out draws in the first test below.
        const ThirdDealChoice choice =
            DecideThirdDeal(EvaluateHolds(counts, second, used, pays), pays[EvaluateHand(second)]);
        hold.ThirdDeals += choice.TakeThirdDeal();
        // Both choices share one denominator, so the larger numerator is the larger value: of
        // 78/46 for dealing again and 92/46 for collecting, 92/46 is added.
        sum = sum + Fraction::Of(std::max(choice.DrawNumerator, choice.DeclineNumerator),
                                 choice.Denominator);
        ++hold.SecondDeals;
    });
    const Fraction value = Fraction::Of(sum.Num, sum.Den * hold.SecondDeals);
    hold.Numerator = static_cast<std::int64_t>(value.Num);
    hold.Denominator = static_cast<std::int64_t>(value.Den);
    return hold;
}

// Each case is checked twice, against figures worked out by hand and against the third deal dealt
// out. The cards named in Out are gone from the deck without being on the table, which is why the
// first case has 46 draws and not 47.
TEST(ThirdDealDecision, WeighsTheSecondStakeAgainstTheWinInHand) {
    struct Case {
        const char* Table;
        const char* Out;
        Multipliers Pays;
        bool Take;
        std::int64_t DrawNumerator, Denominator; // -1: left to the dealt-out count
    };
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    const Case cases[] = {
        // Two pair and one card drawn earlier: 4 full houses (10) and 42 two pairs (2) in 46
        // draws, 124/46 less the stake is 78/46 against 92/46 for keeping the win.
        {"10D 3D 10C 4D 3C", "7H", builtIn, false, 124 - 46, 46},
        // Four to a flush with nothing in hand: 9 flushes (7) and 3 high pairs (1) in 47.
        {"2S 7S 9S QS 4H", "", builtIn, true, 9 * 7 + 3 - 47, 47},
        // A pat full house: the third deal cannot better it and costs the stake.
        {"5C 5D 5H KS KH", "", builtIn, false, 10 - 1, 1},
        // Three of a kind, two draws from 47: 4.30 with 9/6 pays, against 3 for keeping it.
        {"8C 8D 8H 2S KH", "", NineSixJacks, true, -1, 1081},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        const Position p = MakePosition(c.Table, c.Out);
        const DrawCounts& counts = GameDrawCounts(52);
        const std::int16_t win = c.Pays[EvaluateHand(p.Table)];
        const ThirdDealChoice choice =
            DecideThirdDeal(EvaluateHolds(counts, p.Table, p.Used, c.Pays), win);
        EXPECT_EQ(choice.TakeThirdDeal(), c.Take);
        EXPECT_EQ(choice.Denominator, c.Denominator);
        // The win is scaled to the draw's denominator so that the two numerators compare directly.
        // The flush draw has 9 * 7 + 3 - 47 = 19 against 0 and is taken; the full house has 9
        // against 10 and is not.
        EXPECT_EQ(choice.DeclineNumerator, win * c.Denominator);
        // A negative numerator marks a case with no figure worked out by hand; the dealt-out
        // comparison below still covers it. The denominator is checked for every case: two cards
        // from 47 make 1081 draws.
        if (c.DrawNumerator >= 0) {
            EXPECT_EQ(choice.DrawNumerator, c.DrawNumerator);
        }
        // The same figures dealt out card by card.
        const Fraction third = ThirdDealWorth(counts.Deck(), p.Table, p.Used, c.Pays);
        EXPECT_EQ(Fraction::Of(choice.DrawNumerator, choice.Denominator), third);
    }
}

TEST(ThirdDealDecision, TwoPairKeepsTheWinByAnExactMargin) {
    const Position p = MakePosition("10D 3D 10C 4D 3C", "7H");
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const ThirdDealChoice choice =
        DecideThirdDeal(EvaluateHolds(GameDrawCounts(52), p.Table, p.Used, pays), pays[TwoPair]);
    // Bit i stands for the card in slot i, so this mask holds everything but slot 3, the four of
    // diamonds, and keeps both pairs.
    EXPECT_EQ(choice.BestHold.HoldMask, 0b10111);
    EXPECT_FALSE(choice.TakeThirdDeal());
    EXPECT_NEAR(choice.DrawValue(), 1.696, 0.0005);
    EXPECT_EQ(choice.DeclineValue(), 2.0);
    // The margin is 92/46 - 78/46 = 14/46 = 7/23. Multiplying crosswise keeps the check in whole
    // numbers and independent of the denominator chosen: 14 * 23 = 7 * 46 = 322.
    EXPECT_EQ(choice.MarginNumerator() * 23, 7 * choice.Denominator); // 14/46
    EXPECT_NEAR(choice.Margin(), 0.304, 0.0005);
}

// All 32 holds of each position are compared, including those that draw four or five cards, which
// the tests on the full decks reach only in part or not at all. The cases vary the joker, the pay
// table and cards already out of the deck.
TEST(ThreeDealHolds, EveryFirstHoldIsWorthItsDealtOutSecondAndThirdDeals) {
    struct Case {
        OddsDeck Deck;
        const char* Table;
        const char* Out;
        Multipliers Pays;
    };
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    const Case cases[] = {
        {MakeOddsDeck(JackToAce, true), "JS QS KS AS JOKER", "", builtIn},
        {MakeOddsDeck(JackToAce, true), "JH JD QC KS AD", "", NineSixJacks},
        {MakeOddsDeck(JackToAce, false), "AH KH QH JC AD", "", builtIn},
        {MakeOddsDeck(TenToAce, false), "10S JS QS KS 10H", "AD AC KD QD", builtIn},
        // A multiplier below 0 leaves no bound on what a hold is worth.
        {MakeOddsDeck(JackToAce, true),
         "JC QH KS AS JOKER",
         "",
         {0, 1, 2, -3, 4, 6, 9, 25, 50, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + " / out: " + c.Out);
        const Position p = MakePosition(c.Table, c.Out);
        const DrawCounts counts(c.Deck);
        const ThreeDealHolds exact = EvaluateThreeDealHolds(counts, p.Table, p.Used, c.Pays);
        const auto dealt = BruteForce(c.Deck, p, c.Pays);
        for (unsigned mask = 0; mask < 32; ++mask) {
            SCOPED_TRACE("hold mask " + std::to_string(mask));
            const ThreeDealHold& h = exact[mask];
            EXPECT_EQ(h.HoldMask, mask);
            EXPECT_EQ(h.SecondDeals, dealt[mask].SecondDeals);
            EXPECT_EQ(h.ThirdDeals, dealt[mask].ThirdDeals);
            // Both values pass through Fraction::Of, so the evaluator need not use the denominator
            // of the count. Comparing them as text makes a failure show the two fractions.
            EXPECT_EQ(Text(Fraction::Of(h.Numerator, h.Denominator)), Text(dealt[mask].Value));
        }
    }
}

// Seeded deals of each game deck, with deals of the kinds that play differently among them.
std::vector<Position> SeededDeals(std::int16_t deckSize) {
    std::vector<Position> deals;
    for (const char* table : {"JH JD 4C 5S 8H", "2S 7S 9S QS 4H", "5C 5D 5H KS KH",
                              "10H JH QH KH AH", "3C 3D 9S 9H KC"})
        deals.push_back(MakePosition(table, ""));
    // The joker exists only in the 53-card deck, so these hands would be impossible positions for
    // the other one.
    if (deckSize == 53) {
        deals.push_back(MakePosition("JOKER 4S 4D 9C QC", ""));
        deals.push_back(MakePosition("JOKER 10S JS QS 2D", ""));
    }
    // A fixed seed for each deck size gives the same hands on every run, so a failure can be
    // repeated. The random deals fill the list up to 20: 15 of them with 52 cards, 13 with 53.
    RandSeed = 23u + static_cast<std::uint32_t>(deckSize);
    while (deals.size() < 20) {
        Position p;
        // The same flags go into all five draws of a hand, so a card already dealt to it is not
        // dealt again, and they then serve as the position's used cards.
        for (CardCode& c : p.Table)
            c = DealRandomCard(p.Used, deckSize);
        deals.push_back(p);
    }
    return deals;
}

// Counts are compared as they are, the values as fractions because the two sides may use different
// denominators. The hold mask is not compared, so the caller has to pair the right holds.
void ExpectSameHold(const ThreeDealHold& fast, const ThreeDealHold& dealt) {
    EXPECT_EQ(fast.SecondDeals, dealt.SecondDeals);
    EXPECT_EQ(fast.ThirdDeals, dealt.ThirdDeals);
    EXPECT_EQ(Text(Fraction::Of(fast.Numerator, fast.Denominator)),
              Text(Fraction::Of(dealt.Numerator, dealt.Denominator)));
}

TEST(ThreeDealHolds, GameDecksAgreeWithDealtOutSecondDealsOnTheHoldsThatDrawFew) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    for (const std::int16_t deckSize : {52, 53}) {
        const DrawCounts& counts = GameDrawCounts(deckSize);
        for (const Position& p : SeededDeals(deckSize)) {
            SCOPED_TRACE(CardText(p.Table[0]) + " " + CardText(p.Table[1]) + " " +
                         CardText(p.Table[2]) + " " + CardText(p.Table[3]) + " " +
                         CardText(p.Table[4]));
            const ThreeDealHolds fast = EvaluateThreeDealHolds(counts, p.Table, p.Used, pays);
            // Sixteen holds keep three cards or more. With 47 cards left they have 10 * 1081 + 5 *
            // 47 + 1 = 11046 second deals in all; a single hold of two cards would add 16215 more
            // for each position.
            for (unsigned mask = 0; mask < 32; ++mask)
                if (std::popcount(mask) >= 3) {
                    SCOPED_TRACE("hold mask " + std::to_string(mask));
                    ExpectSameHold(fast[mask], DealtHold(counts, p, mask, pays));
                }
        }
    }
}

// Only one hold is dealt out per case, since these draw three or four cards: the single six of
// hearts in the third case already has 178365 second deals, each needing a call of the evaluator.
TEST(ThreeDealHolds, GameDecksAgreeWithDealtOutSecondDealsOnHoldsThatDrawMore) {
    struct Case {
        std::int16_t DeckSize;
        const char* Table;
        unsigned Mask;
        Multipliers Pays;
    };
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    const Case cases[] = {
        {52, "2S 7S 9S QS 4H", 0b00011, builtIn},
        {53, "JOKER 4S 4D 9C QC", 0b00100, builtIn},
        {52, "AS 8D 3C JH 6H", 0b10000, builtIn},
        {53, "KD 5C 5S JOKER 9H", 0b01000, builtIn},
        // The least win is two stakes, so a second hand that pays needs a hold above three.
        {53, "JH JS AC QC 3D", 0b00011, {0, 0, 2, 3, 4, 6, 9, 25, 50, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + " hold mask " + std::to_string(c.Mask));
        const DrawCounts& counts = GameDrawCounts(c.DeckSize);
        const Position p = MakePosition(c.Table, "");
        ExpectSameHold(EvaluateThreeDealHolds(counts, p.Table, p.Used, c.Pays)[c.Mask],
                       DealtHold(counts, p, c.Mask, c.Pays));
    }
}

TEST(ThreeDealHolds, RankingPutsHigherValuesFirstAndTiesByLowerMask) {
    const Position p = MakePosition("JS QS KS AS JOKER", "");
    const DrawCounts counts(MakeOddsDeck(JackToAce, true));
    const ThreeDealHolds holds =
        EvaluateThreeDealHolds(counts, p.Table, p.Used, MultipliersOf(BuiltInPayTable()));
    const ThreeDealHolds ranked = RankedThreeDealHolds(holds);
    EXPECT_EQ(ranked[0].HoldMask, BestThreeDealHold(holds).HoldMask);
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        // Values are compared by multiplying crosswise, which needs positive denominators; 128
        // bits hold the product of any two 64-bit numbers. For 90/64 and 45/32 both products are
        // 2880, a tie, and then the lower mask must come first.
        const auto a = static_cast<__int128>(ranked[i - 1].Numerator) * ranked[i].Denominator;
        const auto b = static_cast<__int128>(ranked[i].Numerator) * ranked[i - 1].Denominator;
        EXPECT_TRUE(a > b || (a == b && ranked[i - 1].HoldMask < ranked[i].HoldMask));
    }
}

// A range of parts is as long as any other of its size, for machines sharing the game by ranges.
TEST(ThreeDealGame, EveryPartHoldsALikeShareOfTheGame) {
    for (const std::int16_t deckSize : {52, 53}) {
        SCOPED_TRACE(deckSize);
        const DrawCounts& counts = GameDrawCounts(deckSize);
        const std::vector<ThreeDealPartSize> sizes = ThreeDealPartSizes(counts.Deck());
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(ThreeDealParts));
        std::int64_t classes = 0, deals = 0;
        // An independent walk over the deal classes, where the weight is the number of deals a
        // class stands for. Its totals are what the parts must add up to, so a class left out or
        // counted twice shows.
        ForEachDealClass(counts.Deck(), [&](const Hand&, int weight) {
            ++classes;
            deals += weight;
        });
        const auto [fewest, most] =
            std::minmax_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                return a.DealClasses < b.DealClasses;
            });
        EXPECT_LE(most->DealClasses - fewest->DealClasses, 1);
        const auto [rarest, commonest] =
            std::minmax_element(sizes.begin(), sizes.end(),
                                [](const auto& a, const auto& b) { return a.Deals < b.Deals; });
        // Classes stand for different numbers of deals, so parts that are equal to within one
        // class can still differ in deals; this bounds the largest to less than twice the
        // smallest.
        EXPECT_LT(commonest->Deals, rarest->Deals * 2);
        ThreeDealPartSize all;
        for (const ThreeDealPartSize& s : sizes) {
            all.DealClasses += s.DealClasses;
            all.Deals += s.Deals;
        }
        EXPECT_EQ(all.DealClasses, classes);
        // The number of five-card hands gives a check that does not rest on the class walk:
        // 2598960 for 52 cards and 2869685 for 53.
        EXPECT_EQ(all.Deals, Choose(deckSize, 5));
        EXPECT_EQ(all.Deals, deals);
    }
}

TEST(ThreeDealGame, TheShippedFiguresCountAgainAndMakeAReturn) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "joker" : "52 cards");
        const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
        const KnownThreeDealSums& known = KnownThreeDealFigures(joker);
        // Only the one part named by the figures is counted again, and it must match its recorded
        // sums exactly. The recorded whole is not recounted here, only held against the two-deal
        // game below.
        EXPECT_EQ(AnalyseThreeDealPart(counts, pays, known.CheckPart), known.Check);
        const ThreeDealPartSize size =
            ThreeDealPartSizes(counts.Deck())[static_cast<std::size_t>(known.CheckPart)];
        EXPECT_EQ(known.Check.DealClasses, size.DealClasses);
        EXPECT_EQ(known.Check.Deals, size.Deals);
        const auto figures = KnownThreeDealReturn(joker);
        // A return may be given exactly when sums for the whole game are recorded; a deck with
        // only its check part must yield none.
        EXPECT_EQ(figures.has_value(), known.Whole.has_value());
        if (known.Whole) {
            // Declining every third deal is the two-deal game: perfect play does no worse.
            const GameAnalysis twoDeals = AnalyseGame(counts, pays);
            EXPECT_EQ(known.Whole->Deals, twoDeals.Deals);
            EXPECT_EQ(known.Whole->DealClasses, twoDeals.DealClasses);
            // Strictly greater, because some second hands make the third deal worth more than
            // collecting: four to a flush with nothing in hand gains 19/47 of a stake. For the
            // same reason the share of third deals is above 0, and hands such as a pat full house
            // keep it below 1.
            EXPECT_GT(figures->Value, twoDeals.Return);
            EXPECT_GT(figures->ThirdDealShare, 0);
            EXPECT_LT(figures->ThirdDealShare, 1);
        }
    }
}

} // namespace
