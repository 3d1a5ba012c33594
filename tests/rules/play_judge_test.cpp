// Judging holds against the best hold, the running figures, and their text in the file.
#include "rules/play_figures_text.h"
#include "rules/play_judge.h"

#include <gtest/gtest.h>

namespace {

// A royal flush in spades, ace first and the ten last.
const Hand Royal{13, 25, 24, 23, 22};
// Four eights and the two of hearts.
const Hand FourEights{7, 20, 33, 46, 1};

JudgedHold Judge(const Hand& cards, std::uint8_t held, std::int32_t stake = 5) {
    UsedCardFlags used{};
    for (const CardCode c : cards)
        used[c] = true;
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(52), cards, used, MultipliersOf(BuiltInPayTable()));
    return JudgeHold(outcomes, cards, held, stake);
}

TEST(JudgeHold, TheBestHoldATieAndAKnownMistake) {
    const JudgedHold best = Judge(Royal, 31);
    EXPECT_EQ(best.Cost, 0);
    EXPECT_FALSE(best.Mistake());
    EXPECT_EQ(best.BestMask, 31);
    EXPECT_EQ(best.PlayedPayout, 50);

    // Holding the four eights alone or with the two pays 30 on every draw.
    const JudgedHold tie = Judge(FourEights, 31);
    EXPECT_EQ(tie.BestMask, 15) << "the lower mask wins the tie";
    EXPECT_EQ(tie.Cost, 0);
    EXPECT_FALSE(tie.Mistake());

    // Throwing away the ten of the royal: of the 47 cards left, eight spades make a flush
    // (7), three tens a straight (5) and twelve pair a high card (1): 83 / 47 stakes.
    const JudgedHold mistake = Judge(Royal, 15, 5);
    EXPECT_TRUE(mistake.Mistake());
    EXPECT_DOUBLE_EQ(mistake.PlayedPayout, 83.0 / 47);
    EXPECT_DOUBLE_EQ(mistake.Cost, 2267.0 / 47);
    EXPECT_DOUBLE_EQ(mistake.CostCredits(), 5 * 2267.0 / 47);
    EXPECT_EQ(mistake.HeldMask, 15);
    EXPECT_EQ(mistake.Cards, Royal);
}

TEST(PlayFigures, CountsEveryDecisionAndKeepsTheLatestFiftyMistakes) {
    PlayFigures figures;
    figures.Count(Judge(Royal, 31, 2));
    for (int n = 1; n <= 60; ++n)
        figures.Count(Judge(Royal, 15, n % 20 + 1));
    EXPECT_EQ(figures.AllRuns.Decisions, 61);
    EXPECT_EQ(figures.AllRuns.Mistakes, 60);
    EXPECT_EQ(figures.ThisRun.Decisions, 61);
    ASSERT_EQ(figures.Recent.size(), 50u);
    EXPECT_EQ(figures.Recent.front().Stake, 60 % 20 + 1) << "newest first";
    EXPECT_EQ(figures.Recent.back().Stake, 11 % 20 + 1);

    std::int64_t staked = 2;
    for (int n = 1; n <= 60; ++n)
        staked += n % 20 + 1;
    EXPECT_EQ(figures.AllRuns.Staked, staked);
    // Sixty sums of a fraction: equal to a few units in the last place.
    EXPECT_NEAR(figures.AllRuns.CostStakes, 60 * 2267.0 / 47, 1e-9);
    EXPECT_NEAR(figures.AllRuns.CostCredits, (staked - 2) * 2267.0 / 47, 1e-9);
    EXPECT_NEAR(figures.AllRuns.BestRate(), 50, 1e-9);
    EXPECT_NEAR(figures.AllRuns.BestReturn - figures.AllRuns.PlayedReturn,
                figures.AllRuns.CostCredits, 1e-9);

    figures.Clear();
    EXPECT_EQ(figures.AllRuns.Decisions, 0);
    EXPECT_EQ(figures.AllRuns.PlayedRate(), 0);
    EXPECT_TRUE(figures.Recent.empty());
}

TEST(PlayFiguresText, AMistakeReadsBackExactly) {
    const JudgedHold mistake = Judge(Royal, 15, 7);
    const std::string text = MistakeText(mistake);
    EXPECT_EQ(text.substr(0, 30), "AS KS QS JS 10S,1234,12345,7,4");
    const auto back = ParseMistake(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Cards, mistake.Cards);
    EXPECT_EQ(back->HeldMask, mistake.HeldMask);
    EXPECT_EQ(back->BestMask, mistake.BestMask);
    EXPECT_EQ(back->Stake, 7);
    EXPECT_EQ(back->Cost, mistake.Cost);
    EXPECT_EQ(back->PlayedPayout, mistake.PlayedPayout);
    EXPECT_EQ(back->BestPayout, mistake.BestPayout);

    JudgedHold none = mistake;
    none.HeldMask = 0;
    none.Cards[4] = JokerCode;
    EXPECT_EQ(MistakeText(none).substr(0, 24), "AS KS QS JS JOKER,-,1234");
    EXPECT_EQ(ParseMistake(MistakeText(none))->HeldMask, 0);

    for (const double amount : {0.0, 0.1 + 0.2, 2267.0 / 47, 1e300})
        EXPECT_EQ(ParseAmount(AmountText(amount)), amount);
}

TEST(PlayFiguresText, TextTheGameNeverWritesReadsAsNothing) {
    const char* const bad[] = {
        "",
        "AS KS QS JS,1234,12345,7,1,1,50",         // four cards
        "AS KS QS JS JS,1234,12345,7,1,1,50",      // a card twice
        "AS KS QS JS XX,1234,12345,7,1,1,50",      // no card
        "AS KS QS JS 10S,21,12345,7,1,1,50",       // slots out of order
        "AS KS QS JS 10S,16,12345,7,1,1,50",       // no slot 6
        "AS KS QS JS 10S,1234,12345,0,1,1,50",     // no stake
        "AS KS QS JS 10S,1234,12345,-3,1,1,50",    // negative stake
        "AS KS QS JS 10S,1234,12345,7,0,1,50",     // no cost: no mistake
        "AS KS QS JS 10S,1234,12345,7,nan,1,50",   // not a number
        "AS KS QS JS 10S,1234,12345,7,inf,1,50",   // not finite
        "AS KS QS JS 10S,1234,12345,7,1e999,1,50", // out of range
        "AS KS QS JS 10S,1234,12345,7,1,1,50,9",   // a field too many
        "AS KS QS JS 10S,1234,12345,7,1,1",        // a field too few
    };
    for (const char* text : bad)
        EXPECT_FALSE(ParseMistake(text)) << text;
    for (const char* text : {"", "-1", "1.5", "x", "99999999999999999999"})
        EXPECT_FALSE(ParseCount(text)) << text;
    for (const char* text : {"", "-0.5", "1,5", "nan", "1 "})
        EXPECT_FALSE(ParseAmount(text)) << text;
}

} // namespace
