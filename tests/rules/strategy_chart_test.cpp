#include "rules/binomial.h"
#include "rules/draw_pays.h"
#include "rules/first_deal_holds.h"
#include "rules/strategy_search.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <vector>

namespace {

constexpr Multipliers NineSixJacks{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
constexpr std::uint16_t TenToAce = 1u << 0 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;

// A player who knows only the chart's lines and the rules of the game: it finds the line of
// each hold itself, and counts every payout by dealing every draw.
class BruteForcePlayer {
  public:
    BruteForcePlayer(const OddsDeck& deck, const Multipliers& pays, std::vector<ChartLine> lines)
        : Deck(deck), Pays(pays), Lines(std::move(lines)) {}

    // Sum of the multipliers over every draw to the held cards of hand.
    std::int64_t PaySum(const Hand& hand, unsigned hold) const {
        std::vector<CardCode> left;
        for (const CardCode c : Deck.Cards)
            if (std::find(hand.begin(), hand.end(), c) == hand.end())
                left.push_back(c);
        Hand drawn{};
        int kept = 0;
        for (int i = 0; i < 5; ++i)
            if (hold & (1u << i))
                drawn[static_cast<std::size_t>(kept++)] = hand[static_cast<std::size_t>(i)];
        std::int64_t sum = 0;
        Deal(left, 0, kept, drawn, sum);
        return sum;
    }

    // The hold the chart gives, and its pay sum: the first pattern in the chart's order, the
    // patterns of a line in the order it names them.
    std::pair<unsigned, std::int64_t> Play(const Hand& hand) const {
        std::vector<HoldPattern> order;
        for (const auto& line : Lines)
            order.insert(order.end(), line.Patterns.begin(), line.Patterns.end());
        const auto none = order.end();
        auto best = none;
        unsigned bestHold = 0;
        std::int64_t bestPay = 0;
        for (unsigned hold = 0; hold < 32; ++hold) {
            const auto at = std::find(order.begin(), order.end(), PatternOfHold(hand, hold));
            if (at == none || (best != none && at > best))
                continue;
            const std::int64_t pay = PaySum(hand, hold);
            if (at == best) {
                const int ranks = CompareHeldRanks(hand, hold, bestHold);
                if (ranks < 0 || (ranks == 0 && pay >= bestPay))
                    continue;
            }
            best = at;
            bestHold = hold;
            bestPay = pay;
        }
        return {bestHold, best == none ? 0 : bestPay};
    }

  private:
    void Deal(const std::vector<CardCode>& left, std::size_t from, int dealt, Hand& hand,
              std::int64_t& sum) const {
        if (dealt == 5) {
            sum += Pays[static_cast<std::size_t>(EvaluateHand(hand))];
            return;
        }
        for (std::size_t i = from; i < left.size(); ++i) {
            hand[static_cast<std::size_t>(dealt)] = left[i];
            Deal(left, i + 1, dealt + 1, hand, sum);
        }
    }

    const OddsDeck& Deck;
    Multipliers Pays;
    std::vector<ChartLine> Lines;
};

std::int64_t Units(int left) {
    std::int64_t units = 1;
    for (int k = 0; k <= 5; ++k)
        units = std::lcm(units, Choose(left, k));
    return units;
}

} // namespace

TEST(StrategyChart, ASmallDecksChartReturnsWhatAPlayerDealingEveryHandGets) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "with the joker" : "without");
        const OddsDeck deck = MakeOddsDeck(TenToAce, joker);
        const DrawCounts counts(deck);
        const StrategyChart chart = MakeStrategyChart(CountStrategyDeals(counts, NineSixJacks));
        const BruteForcePlayer player(deck, NineSixJacks, chart.Lines);
        const int n = counts.DeckCount();
        const std::int64_t units = Units(n - 5);
        std::int64_t paid = 0;
        std::int64_t deals = 0;
        std::vector<std::int64_t> decides(chart.Lines.size());
        for (std::uint32_t m = 0; m < (1u << n); ++m) {
            if (std::popcount(m) != 5)
                continue;
            Hand hand{};
            for (int i = 0, k = 0; i < n; ++i)
                if (m & (1u << i))
                    hand[static_cast<std::size_t>(k++)] = deck.Cards[static_cast<std::size_t>(i)];
            const auto [hold, pay] = player.Play(hand);
            paid += pay * (units / Choose(n - 5, 5 - std::popcount(hold)));
            ++deals;
            const ChartChoice choice = ChartHold(chart.Lines, hand);
            ASSERT_GE(choice.Line, 0);
            ++decides[static_cast<std::size_t>(choice.Line)];
            // Where two holds alike but for suits pay differently the lower one counts; the
            // chart's own pick then needs the pay sums to agree.
            EXPECT_EQ(PatternOfHold(hand, choice.HoldMask), PatternOfHold(hand, hold));
        }
        EXPECT_EQ(chart.Deals, deals);
        EXPECT_EQ(chart.Units, units);
        EXPECT_EQ(chart.ChartPaid, paid);
        for (std::size_t i = 0; i < chart.Lines.size(); ++i)
            EXPECT_EQ(chart.Lines[i].Decides, decides[i]) << i;
        EXPECT_LE(chart.ChartPaid, chart.PerfectPaid);
    }
}

TEST(StrategyChart, TheFullDecksChartsReturnWhatTheHoldEvaluatorCountsForTheirHolds) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "with the joker" : "without");
        const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
        const StrategyDeals deals = CountStrategyDeals(counts, NineSixJacks);
        const StrategyChart chart = MakeStrategyChart(deals);
        const DrawPays pays(counts, NineSixJacks);
        const FirstDealHolds first(counts, pays, NineSixJacks);
        const BruteForcePlayer player(counts.Deck(), NineSixJacks, chart.Lines);
        // Every hold the chart lists, as anyone could recount it from lvodds --strategy --list.
        std::int64_t paid = 0;
        std::int64_t sampled = 0;
        ForEachChartHold(deals, chart.Lines, [&](const StrategyDeal& deal, std::uint8_t hold) {
            UsedCardFlags used{};
            for (const CardCode c : deal.Cards)
                used[static_cast<std::size_t>(c)] = true;
            const HoldOutcome o = EvaluateHolds(counts, deal.Cards, used, NineSixJacks)[hold];
            paid += o.PaySum * (deals.Units / o.DrawCount) * deal.Weight;
            const auto paySums = first.PaySums(deal.Cards);
            EXPECT_EQ(ChartHold(chart.Lines, deal.Cards, &paySums).HoldMask, hold);
            // Some deals played by the player who deals every draw.
            if (++sampled % 4001 == 0 && std::popcount(hold) >= 2) {
                const auto [played, pay] = player.Play(deal.Cards);
                EXPECT_EQ(played, hold);
                EXPECT_EQ(pay, o.PaySum);
            }
        });
        EXPECT_EQ(paid, chart.ChartPaid);
        if (!joker) {
            // Within 0.002 % of perfect play's 99.5439 % in at most 40 lines.
            EXPECT_LE(chart.Lines.size(), 40u);
            EXPECT_GE(chart.Return(), 0.995419);
        }
    }
}
