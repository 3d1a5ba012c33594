/*
 * Checks the third-deal analysis in two ways: by dealing small decks out card by card, and by
 * recounting the shipped charts' figures. TablePlayer turns one second deal into a Choice; the
 * first test sums these over the second deals and compares worths, take counts and the cost of
 * each line with PlayByTable. CostlyTable supplies the table both sides play, so they differ only
 * in how they count. The shipped charts are checked for shape, then replayed on a part of the
 * deals against their stored sums.
 */
#include "rules/deal_classes.h"
#include "rules/draw_pays.h"
#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/shipped_three_deal_charts.h"
#include "rules/three_deal_returns.h"
#include "rules/three_deal_table_play.h"

#include "tests/support/card_positions.h"
#include "tests/support/deal_each.h"
#include "tests/support/fraction.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

// Bit 0 is the ace and bits 10 to 12 are jack, queen and king; bit 9 adds the ten.
constexpr std::uint16_t JackToAce = 1u << 0 | 1u << 10 | 1u << 11 | 1u << 12;
constexpr std::uint16_t TenToAce = JackToAce | 1u << 9;

// A player at HOLD AGAIN? who knows only the table's lines and the rules of the game: it finds
// its row and each hold's line itself, and deals every third deal out card by card.
struct TablePlayer {
    const OddsDeck& Deck;
    const Multipliers& Pays;
    const HoldAgainTable& Table;

    // Sums the pays of every third deal that keeps the slots set in hold. The cards in hand must
    // already be marked in used, or they could be dealt a second time.
    std::int64_t PaySum(const Hand& hand, unsigned hold, const UsedCardFlags& used) const {
        std::int64_t sum = 0;
        DealEach(hand, hold, DeckLeft(Deck, used),
                 [&](const Hand& h) { sum += Pays[static_cast<std::size_t>(EvaluateHand(h))]; });
        return sum;
    }
    std::int64_t Draws(const Hand& hand, unsigned hold, const UsedCardFlags& used) const {
        std::int64_t n = 0;
        DealEach(hand, hold, DeckLeft(Deck, used), [&](const Hand&) { ++n; });
        return n;
    }

    struct Choice {
        int Line = 0; // over all rows, each row's take lines then its collect
        bool Take = false;
        Fraction Mine, Best;
    };

    Choice Play(const Hand& second, const UsedCardFlags& used) const {
        const bool joker = std::find(second.begin(), second.end(), JokerCode) != second.end();
        const int made = EvaluateHand(second);
        const Fraction collect{Pays[static_cast<std::size_t>(made)], 1};
        Choice c;
        c.Best = collect;
        std::array<Fraction, 32> worth{};
        // Mask 31 keeps all five cards and is no third deal, so the loop stops before it.
        // Subtracting one credit per draw charges the stake: 12 draws paying 30 in all give (30 -
        // 12) / 12 = 3/2, to be set against collecting.
        for (unsigned hold = 0; hold < 31; ++hold) {
            worth[hold] = Fraction::Of(PaySum(second, hold, used) - Draws(second, hold, used),
                                       Draws(second, hold, used));
            if (c.Best < worth[hold])
                c.Best = worth[hold];
        }
        int line = 0;
        for (const HoldAgainRow& row : Table.Rows) {
            if (row.Class != made || row.Joker != joker) {
                // Skipped rows still use up line numbers: a first row with two take lines owns 0
                // to 2, so the next row starts at 3.
                line += static_cast<int>(row.Take.size()) + 1;
                continue;
            }
            for (const HoldAgainLine& l : row.Take) {
                // The first pattern that fits the hand decides, in table order, even if a later
                // one or collecting is worth more.
                for (const HoldPattern& p : l.Patterns) {
                    int chosen = -1;
                    for (unsigned hold = 0; hold < 31; ++hold) {
                        if (PatternOfHold(second, hold) != p)
                            continue;
                        // Several holds can fit one pattern. A positive comparison replaces the
                        // chosen hold, and equal ranks go to the lower worth, so a tie is counted
                        // at its worst. The first match gets 1 outright, which keeps worth[chosen]
                        // from being read at -1.
                        const int ranks =
                            chosen < 0 ? 1 : CompareHeldRanks(second, hold, unsigned(chosen));
                        if (ranks > 0 || (ranks == 0 && worth[hold] < worth[chosen]))
                            chosen = static_cast<int>(hold);
                    }
                    if (chosen >= 0) {
                        c.Line = line;
                        c.Take = true;
                        c.Mine = worth[chosen];
                        return c;
                    }
                }
                ++line;
            }
            // No pattern fitted, and line has moved past the row's take lines to its collect.
            c.Line = line;
            c.Mine = collect;
            return c;
        }
        ADD_FAILURE() << "no row for class " << made;
        return c;
    }
};

HoldPattern PatternOf(const std::string& cards, unsigned hold) {
    const Position p = MakePosition(cards, "");
    return PatternOfHold(p.Table, hold);
}

// The deck's own table, with lines put in front that give money away, so that the figures
// the table's lines count are not all nothing.
HoldAgainTable CostlyTable(const DrawCounts& counts, const Multipliers& pays) {
    HoldAgainTable table = MakeHoldAgainTable(counts, pays);
    for (HoldAgainRow& row : table.Rows) {
        if (row.Class == JacksOrBetter && !row.Joker) {
            // The first fitting line decides, so one at the front overrides the table's own lines
            // for the hands it fits.
            row.Take.insert(row.Take.begin(),
                            HoldAgainLine{{PatternOf("JS JH QD KC AS", 3)}, {}, 0, {}});
            // Bit n of HeldSizes stands for holding n cards, and has to follow Take when a line is
            // added: mask 3 holds two cards, mask 15 below holds four.
            row.HeldSizes |= 1u << 2;
        }
        if (row.Class == TwoPair) {
            row.Take.insert(row.Take.begin(),
                            HoldAgainLine{{PatternOf("JS JH QD QC AS", 15)}, {}, 0, {}});
            row.HeldSizes |= 1u << 4;
        }
    }
    return table;
}

TEST(HoldAgainTable, PlayByTheTableCountsWhatEverySecondDealDealtOutGives) {
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    // With seventeen cards, five on the table and four held, the first case has 12 second deals.
    // The last holds all five, so its only second deal is the first hand itself.
    const struct {
        OddsDeck Deck;
        const char* Table;
        unsigned Hold;
    } cases[] = {
        {MakeOddsDeck(JackToAce, true), "JS QS KS AS JOKER", 0b01111},
        {MakeOddsDeck(JackToAce, true), "JH JD QC KS AD", 0b00011},
        {MakeOddsDeck(TenToAce, false), "10S JS QS KS 10H", 0b01110},
        {MakeOddsDeck(TenToAce, false), "AH KH QH JC AD", 0b10001},
        {MakeOddsDeck(TenToAce, false), "10S 10H JD QC KS", 0b11111},
    };
    std::int64_t costly = 0, taken = 0; // over all cases: the fixture shows both
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table);
        const DrawCounts counts(c.Deck);
        const HoldAgainTable table = CostlyTable(counts, builtIn);
        const Position p = MakePosition(c.Table, "");
        ThreeDealTables tables;
        tables.Fill(counts, p.Table, p.Used, builtIn, {});
        const TablePlay play = PlayByTable(tables, c.Hold, p.Used, table);

        const TablePlayer player{c.Deck, builtIn, table};
        Fraction mine, best;
        std::int64_t secondDeals = 0, takes = 0, perfectTakes = 0;
        std::vector<std::int64_t> decides(play.Decides.size());
        std::vector<Fraction> cost(play.Decides.size());
        DealEach(p.Table, c.Hold, DeckLeft(c.Deck, p.Used), [&](const Hand& second) {
            // Starting from the first hand's flags keeps its discards out of the third deal too; a
            // fresh copy for each second deal stops the marks from piling up.
            UsedCardFlags used = p.Used;
            for (const CardCode card : second)
                used[static_cast<std::size_t>(card)] = true;
            const TablePlayer::Choice choice = player.Play(second, used);
            mine = mine + choice.Mine;
            best = best + choice.Best;
            const Fraction collect{builtIn[static_cast<std::size_t>(EvaluateHand(second))], 1};
            // Strict, so a third deal worth exactly the collect does not count as taken in perfect
            // play.
            perfectTakes += collect < choice.Best;
            takes += choice.Take;
            ++decides[static_cast<std::size_t>(choice.Line)];
            cost[static_cast<std::size_t>(choice.Line)] =
                cost[static_cast<std::size_t>(choice.Line)] + choice.Best +
                Fraction{-choice.Mine.Num, choice.Mine.Den};
            ++secondDeals;
        });
        ASSERT_EQ(play.ByTable.SecondDeals, secondDeals);
        // Second deals are equally likely, so the summed worths over their number are the average.
        // Reducing both sides lets different denominators agree, such as 6/4 and 3/2.
        EXPECT_EQ(Fraction::Of(play.ByTable.Numerator, play.ByTable.Denominator),
                  Fraction::Of(mine.Num, mine.Den * secondDeals));
        EXPECT_EQ(Fraction::Of(play.Perfect.Numerator, play.Perfect.Denominator),
                  Fraction::Of(best.Num, best.Den * secondDeals));
        EXPECT_EQ(play.ByTable.ThirdDeals, takes);
        EXPECT_EQ(play.Perfect.ThirdDeals, perfectTakes);
        EXPECT_EQ(play.Decides, decides);
        // Cost is a sum over second deals, not an average, so their number comes out of the
        // denominator: 1200 over 12 deals leaves 100, and a Cost of 50 is then 1/2.
        const std::int64_t common = play.ByTable.Denominator / secondDeals;
        for (std::size_t l = 0; l < cost.size(); ++l) {
            EXPECT_EQ(Fraction::Of(play.Cost[l], common), cost[l]) << "line " << l;
            costly += play.Cost[l] > 0;
        }
        taken += takes;
    }
    // Without these two, the comparisons above could pass on costs and takes that are all zero.
    EXPECT_GT(costly, 0);
    EXPECT_GT(taken, 0);
}

TEST(HoldAgainTable, TheGameDecksTakeTheThirdDealOnlyWhereItCanPay) {
    // Holding all five is no third deal, and no row takes a third deal on a hand that pays as
    // much as the best third deal could.
    for (const bool joker : {false, true}) {
        const HoldAgainTable& table = ShippedThreeDealChart(joker).Chart.HoldAgain;
        ASSERT_FALSE(table.Rows.empty());
        for (const HoldAgainRow& row : table.Rows) {
            SCOPED_TRACE(HoldAgainKindName(row));
            EXPECT_EQ(row.HeldSizes & (1u << 5), 0u);
            if (row.Class >= FullHouse) {
                EXPECT_TRUE(row.Take.empty());
            }
        }
        // The royal flush without a joker leads the table, and a hand that makes nothing still has
        // a row.
        EXPECT_EQ(table.RowOf(RoyalFlush, false), 0);
        EXPECT_NE(table.RowOf(Nothing, false), -1);
    }
}

TEST(ThreeDealChart, TheShippedStrategyCountsAgainOnItsPartAndMeetsItsGoal) {
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        const ShippedThreeDealStrategy& shipped = ShippedThreeDealChart(joker);
        const ThreeDealChart& chart = shipped.Chart;
        const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
        const KnownThreeDealSums& known = KnownThreeDealFigures(joker);
        ASSERT_TRUE(known.Whole.has_value());
        EXPECT_EQ(chart.Perfect, *known.Whole);

        const DrawPays drawPays(counts, builtIn);
        const FirstDealHolds twoDeals(counts, drawPays, builtIn);
        const ChartPlaySums part = PlayChartOnPart(counts, builtIn, twoDeals, chart.FirstHold.Lines,
                                                   chart.HoldAgain, shipped.CheckPart);
        EXPECT_EQ(part.ChartFirst, shipped.CheckChartFirst);
        EXPECT_EQ(part.ByChart, shipped.CheckByChart);

        // The chart's first holds with the best choice after them, by the analysis itself.
        const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
        ThreeDealSums chartFirst, perfect;
        ForEachDealClassOfPart(
            counts.Deck(), shipped.CheckPart, [&](std::int64_t, const Hand& deal, int weight) {
                // The same weighted worths feed both sums, which differ only in the first hold:
                // the chart's or the best.
                const FirstHoldWorths w = WorthsOfFirstHolds(counts, builtIn, deal, weight);
                const auto paySums = twoDeals.PaySums(deal);
                AddFirstHold(chartFirst, d, w,
                             ChartHold(chart.FirstHold.Lines, deal, &paySums).HoldMask);
                AddFirstHold(perfect, d, w, w.Best);
            });
        EXPECT_EQ(chartFirst, part.ChartFirst);
        // The known check sums belong to one part of the deals, so they are compared only when the
        // chart was checked on that same part.
        if (known.CheckPart == shipped.CheckPart) {
            EXPECT_EQ(perfect, known.Check);
        }

        // Chart and table within half a per cent of perfect play per credit staked.
        const double best = ThreeDealReturnOf(counts, chart.Perfect).PerCreditStaked();
        const double byChart = ThreeDealReturnOf(counts, chart.ByChart).PerCreditStaked();
        // With a best return of 0.98 the gap must stay under 0.0049.
        EXPECT_LT(std::abs(byChart - best), 0.005 * best);
        // Each step gives up a choice: ChartFirst keeps the chart's first hold but the best play
        // after it, and ByChart follows the table there too, so the returns can only fall.
        EXPECT_LE(ThreeDealReturnOf(counts, chart.ByChart).Value,
                  ThreeDealReturnOf(counts, chart.ChartFirst).Value);
        EXPECT_LE(ThreeDealReturnOf(counts, chart.ChartFirst).Value,
                  ThreeDealReturnOf(counts, chart.Perfect).Value);
    }
}

} // namespace
