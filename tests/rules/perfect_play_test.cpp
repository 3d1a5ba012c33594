/*
 * Checks the whole-game analysis in three ways: against a brute-force player on decks small enough
 * to deal out completely, against fixed exact figures for the 52- and 53-card decks, and for its
 * behaviour with several jobs, progress reports and stop requests. Results are compared as whole
 * numerators over a common denominator, so most checks need no tolerance. The deal classes that
 * the analysis runs over are tested first, because a class missed or taken twice would distort
 * every later figure.
 */
#include "rules/binomial.h"
#include "rules/deal_classes.h"
#include "rules/perfect_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <stop_token>
#include <string>
#include <vector>

namespace {

// Indexed by hand class, so the 6 belongs to the flush (class 5) and the 9 to the full house
// (class 6).
constexpr Multipliers NineSixJacks{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

// Bit r keeps rank r in all four suits: 20 cards here, and 16 plus the joker for JackToAce.
// BruteForce compares every deal with every final hand, already 15,504 times 15,504 pairs for 20
// cards, so the decks must stay this small.
constexpr std::uint16_t TenToAce = 1u << 0 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;
constexpr std::uint16_t JackToAce = 1u << 0 | 1u << 10 | 1u << 11 | 1u << 12;

struct FinalHand {
    std::uint32_t Cards; // bit i: the deck's card at position i
    int Class;
};

// The whole game on a small deck, deal by deal without suit classes or counting tables:
// every final hand the deal can reach is reached by holding the cards it shares with it.
GameAnalysis BruteForce(const OddsDeck& deck, const Multipliers& pays) {
    const int n = static_cast<int>(deck.Cards.size());
    std::vector<FinalHand> hands;
    // Each set of five deck positions is one hand. The shift needs n below 32.
    for (std::uint32_t m = 0; m < (1u << n); ++m) {
        if (std::popcount(m) != 5)
            continue;
        Hand h{};
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (m & (1u << i))
                h[k++] = deck.Cards[i];
        hands.push_back({m, EvaluateHand(h)});
    }
    // The least common multiple of the draw counts for 0 to 5 cards drawn from the n - 5 left, so
    // that it divides evenly by each hold's DrawCount. With 20 cards the counts are 1, 15, 105,
    // 455, 1365 and 3003, and common is 15015.
    std::int64_t common = 1;
    for (int k = 0; k <= 5; ++k)
        common = std::lcm(common, Choose(n - 5, k));
    GameAnalysis result;
    result.Denominator = static_cast<std::int64_t>(hands.size()) * common;
    for (const FinalHand& deal : hands) {
        // Hold masks count slots in the order of the deal's cards.
        std::array<int, 5> slotOf{};
        for (int i = 0, slot = 0; i < n; ++i)
            if (deal.Cards & (1u << i))
                slotOf[slot++] = i;
        HoldOutcomes outcomes{};
        for (const FinalHand& f : hands) {
            // Thrown-away cards never come back, so a final hand is reachable by exactly one hold:
            // the cards it shares with the deal. One pass over the hands therefore fills all 32
            // holds. With 20 cards, a hold of three collects 105 final hands.
            const std::uint32_t kept = f.Cards & deal.Cards;
            int mask = 0;
            for (int s = 0; s < 5; ++s)
                if (kept & (1u << slotOf[s]))
                    mask |= 1 << s;
            ++outcomes[mask].FinalCounts[f.Class];
            ++outcomes[mask].DrawCount;
        }
        for (int mask = 0; mask < 32; ++mask) {
            auto& o = outcomes[mask];
            o.HoldMask = static_cast<std::uint8_t>(mask);
            for (int c = 0; c < ComboCount; ++c)
                o.PaySum += std::int64_t{o.FinalCounts[c]} * pays[c];
        }
        const HoldOutcome& best = BestHold(outcomes);
        // Scaling gives each deal the same total weight, common, however many cards its best hold
        // draws: a hold with 105 draws counts each of them 15015 / 105 = 143 times.
        for (int c = 0; c < ComboCount; ++c)
            result.FinalNumerators[c] += best.FinalCounts[c] * (common / best.DrawCount);
    }
    return result;
}

TEST(DealClasses, CoverEveryDealOnce) {
    struct Case {
        OddsDeck Deck;
        std::int64_t Classes;
    };
    const Case cases[] = {
        {GameDeck(52), 134'459},
        {GameDeck(53), 134'459 + 16'432},
        {MakeOddsDeck(TenToAce, false), -1},
        {MakeOddsDeck(JackToAce, true), -1},
    };
    for (const Case& c : cases) {
        std::int64_t classes = 0;
        std::int64_t deals = 0;
        ForEachDealClass(c.Deck, [&](const Hand& deal, int weight) {
            ++classes;
            deals += weight;
            for (const CardCode card : deal)
                EXPECT_GE(c.Deck.Position[card], 0);
        });
        EXPECT_EQ(deals, Choose(static_cast<int>(c.Deck.Cards.size()), 5));
        if (c.Classes > 0) {
            EXPECT_EQ(classes, c.Classes);
        }
    }
}

TEST(DealClasses, PartsTakeEachClassOnce) {
    for (const OddsDeck& deck : {GameDeck(52), GameDeck(53)}) {
        const auto dealsOf = [&](int part, int parts, std::vector<Hand>& into) {
            ForEachDealClass(
                deck, [&](const Hand& deal, int) { into.push_back(deal); }, part, parts);
        };
        std::vector<Hand> whole;
        dealsOf(0, 1, whole);
        std::vector<Hand> shared;
        for (int part = 0; part < 3; ++part)
            dealsOf(part, 3, shared);
        // The parts come out in another order than the whole, so both lists are sorted. Duplicates
        // survive sorting, so a class taken by two parts fails just as a missing one does.
        std::sort(whole.begin(), whole.end());
        std::sort(shared.begin(), shared.end());
        EXPECT_EQ(shared, whole);
    }
}

TEST(PerfectPlay, SmallDecksAgreeWithPlayingEveryDealOut) {
    struct Case {
        OddsDeck Deck;
        Multipliers Pays;
    };
    const Case cases[] = {
        {MakeOddsDeck(TenToAce, false), NineSixJacks},
        {MakeOddsDeck(TenToAce, false), MultipliersOf(BuiltInPayTable())},
        {MakeOddsDeck(JackToAce, true), NineSixJacks},
        {MakeOddsDeck(JackToAce, true), MultipliersOf(BuiltInPayTable())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Deck.Cards.size());
        const GameAnalysis counted = AnalyseGame(DrawCounts(c.Deck), c.Pays);
        const GameAnalysis dealt = BruteForce(c.Deck, c.Pays);
        EXPECT_EQ(counted.Denominator, dealt.Denominator);
        EXPECT_EQ(counted.FinalNumerators, dealt.FinalNumerators);
        // Each deal ends in some class, nothing included, so the numerators must use up the whole
        // denominator.
        EXPECT_EQ(std::accumulate(counted.FinalNumerators.begin(), counted.FinalNumerators.end(),
                                  std::int64_t{0}),
                  counted.Denominator);
    }
}

TEST(PerfectPlay, FullPayJacksOrBetterReturnsItsPublishedFigure) {
    // Published analyses of 9/6 Jacks or Better: a return of 99.5439043695 %, over
    // 19,933,230,517,200 weighted final hands (every deal times the common draw count).
    const GameAnalysis a = AnalyseGame(GameDrawCounts(52), NineSixJacks);
    EXPECT_EQ(a.Deals, 2'598'960);
    EXPECT_EQ(a.DealClasses, 134'459);
    // The tolerance is half a unit in the last digit of the quoted figure. The denominator below
    // is the 2,598,960 deals times 7,669,695, the common multiple of the draw counts from 47
    // cards.
    EXPECT_NEAR(a.Return, 0.995439043695, 5e-13);
    EXPECT_EQ(a.Denominator, 19'933'230'517'200);
    const std::array<std::int64_t, ComboCount> published{
        10'872'274'993'896, 4'277'372'890'968, 2'576'946'164'148, 1'484'003'070'324,
        223'837'565'784,    219'554'786'160,   229'475'482'596,   47'093'167'764,
        2'178'883'296,      493'512'264};
    EXPECT_EQ(a.FinalNumerators, published);
}

TEST(PerfectPlay, TheGameDecksKeepTheirExactNumeratorsWhateverTheNumberOfJobs) {
    struct Case {
        std::int16_t DeckSize;
        Multipliers Pays;
        std::int64_t Denominator;
        std::array<std::int64_t, ComboCount> Numerators;
    };
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    const Case cases[] = {
        {52,
         builtIn,
         19'933'230'517'200,
         {11'223'584'709'300, 3'914'512'516'512, 2'490'568'181'892, 1'440'702'213'012,
          297'493'590'384, 292'035'835'644, 225'482'410'476, 46'433'704'284, 2'110'915'224,
          306'440'472}},
        {53,
         builtIn,
         24'568'865'521'200,
         {11'661'996'886'296, 5'393'117'534'604, 2'728'265'189'004, 3'278'458'562'832,
          486'423'810'540, 407'830'171'884, 385'647'211'728, 213'025'484'556, 12'008'608'188,
          2'092'061'568}},
        {53,
         NineSixJacks,
         24'568'865'521'200,
         {11'654'962'614'216, 5'480'276'386'560, 2'735'063'004'600, 3'311'887'286'688,
          405'327'385'020, 364'151'482'236, 386'624'561'508, 214'139'776'548, 12'767'458'104,
          3'665'565'720}},
    };
    for (const Case& c : cases) {
        // Numerators are whole numbers, so the sums must match to the last unit however the
        // classes are shared among the jobs.
        for (const int jobs : {1, 3, 8}) {
            SCOPED_TRACE(std::to_string(c.DeckSize) + " cards, jobs " + std::to_string(jobs));
            const GameAnalysis a = AnalyseGame(GameDrawCounts(c.DeckSize), c.Pays, {}, {}, jobs);
            EXPECT_EQ(a.Denominator, c.Denominator);
            EXPECT_EQ(a.FinalNumerators, c.Numerators);
            EXPECT_EQ(a.DealClasses, c.DeckSize == 52 ? 134'459 : 134'459 + 16'432);
        }
    }
}

TEST(PerfectPlay, ReportsProgressUpToTheEnd) {
    std::vector<double> shares;
    // 0x1FFE has bits 1 to 12 set, which leaves out the aces and makes a deck of 48 cards.
    AnalyseGame(DrawCounts(MakeOddsDeck(0x1FFE, false)), NineSixJacks,
                [&](double share) { shares.push_back(share); });
    ASSERT_GE(shares.size(), 2u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
}

TEST(PerfectPlay, StopsWhenAskedBeforeOrDuringTheWork) {
    std::stop_source before;
    before.request_stop();
    EXPECT_EQ(AnalyseGame(GameDrawCounts(52), NineSixJacks, {}, before.get_token()).DealClasses, 0);

    // Asked from the progress report, as another thread would: the rest is not worked out.
    std::stop_source during;
    const GameAnalysis stopped = AnalyseGame(
        GameDrawCounts(52), NineSixJacks, [&](double) { during.request_stop(); },
        during.get_token());
    // The first report already asks for the stop, so the count stays at 4096 of the 134,459
    // classes; the classes finished by then are still counted.
    EXPECT_EQ(stopped.DealClasses, 4096);
}

} // namespace
