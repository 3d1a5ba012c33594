// Judging holds against the best hold, the running figures, and their text in the file.
#include "rules/card_text.h"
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
    EXPECT_EQ(best.PlayedValue, 50);

    // Holding the four eights alone or with the two pays 30 on every draw.
    const JudgedHold tie = Judge(FourEights, 31);
    EXPECT_EQ(tie.BestMask, 15) << "the lower mask wins the tie";
    EXPECT_EQ(tie.Cost, 0);
    EXPECT_FALSE(tie.Mistake());

    // Throwing away the ten of the royal: of the 47 cards left, eight spades make a flush
    // (7), three tens a straight (5) and twelve pair a high card (1): 83 / 47 stakes.
    const JudgedHold mistake = Judge(Royal, 15, 5);
    EXPECT_TRUE(mistake.Mistake());
    EXPECT_DOUBLE_EQ(mistake.PlayedValue, 83.0 / 47);
    EXPECT_DOUBLE_EQ(mistake.Cost, 2267.0 / 47);
    EXPECT_DOUBLE_EQ(mistake.CostCredits(), 5 * 2267.0 / 47);
    EXPECT_EQ(mistake.HeldMask, 15);
    EXPECT_EQ(mistake.Cards, Royal);
}

// A hand of one decision, counted.
void CountHand(PlayFigures& figures, const JudgedHold& hold) {
    figures.Count(hold);
    HandReckoning hand;
    hand.Judged(hold);
    figures.CountHand(hand);
}

Hand Cards(std::initializer_list<const char*> texts) {
    Hand hand{};
    int i = 0;
    for (const char* text : texts)
        hand[i++] = *ParseCardText(text);
    return hand;
}

// Two pair at HOLD AGAIN?, with one card thrown away at the second deal: of the 46 cards
// left, four fill a full house (10) and the rest keep two pair (2), 124 / 46 for the hold of
// both pairs, 78 / 46 net of the second stake, against the 2 that Collect keeps.
const Hand TwoPair = Cards({"10D", "3D", "10C", "4D", "3C"});

HoldOutcomes TwoPairOutcomes() {
    UsedCardFlags used{};
    for (const CardCode c : TwoPair)
        used[c] = true;
    used[*ParseCardText("KH")] = true;
    return EvaluateHolds(GameDrawCounts(52), TwoPair, used, MultipliersOf(BuiltInPayTable()));
}

TEST(JudgeThirdDeal, DealingAgainAndCollectingAreSetAgainstTheBetterOfThem) {
    const HoldOutcomes outcomes = TwoPairOutcomes();
    const struct {
        const char* What;
        std::uint8_t Played;
        double Cost;
    } cases[] = {
        {"Collect", CollectChoice, 0},
        {"the best hold dealt again", 0b10111, 2 - 78.0 / 46},
        {"nothing held", 0, 2 - (outcomes[0].ExpectedPayout() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const JudgedHold judged = JudgeThirdDeal(outcomes, 2, TwoPair, c.Played, 5);
        EXPECT_EQ(judged.Kind, Decision::ThirdDeal);
        EXPECT_EQ(judged.BestMask, CollectChoice);
        EXPECT_EQ(judged.BestValue, 2);
        EXPECT_EQ(judged.HeldMask, c.Played);
        EXPECT_DOUBLE_EQ(judged.Cost, c.Cost);
        EXPECT_EQ(judged.BestSecondStakes, 0);
        ASSERT_EQ(judged.Choices.size(), 33u);
        EXPECT_EQ(judged.Choices[0], (ChoiceValue{CollectChoice, 2}));
        EXPECT_EQ(judged.Choices[1], (ChoiceValue{0b10111, 78.0 / 46}));
    }
    EXPECT_NEAR(2 - 78.0 / 46, 0.304, 0.0005);

    // Without the win a third deal is better, and Collect gives away what it nets.
    const JudgedHold declined = JudgeThirdDeal(outcomes, 0, TwoPair, CollectChoice, 5);
    EXPECT_EQ(declined.BestMask, 0b10111);
    EXPECT_DOUBLE_EQ(declined.Cost, 78.0 / 46);
    EXPECT_EQ(declined.BestSecondStakes, 1);
}

TEST(JudgeThirdDeal, ATieGoesToCollectAndCostsNothing) {
    // Every hold pays nothing but the hold of the first card, which pays 3 on every draw:
    // dealt again it nets 2, as much as Collect keeps.
    HoldOutcomes outcomes{};
    for (int u = 0; u < 32; ++u) {
        outcomes[u].HoldMask = static_cast<std::uint8_t>(u);
        outcomes[u].DrawCount = 7;
    }
    outcomes[1].PaySum = 21;
    for (const std::uint8_t played : {std::uint8_t{1}, CollectChoice}) {
        const JudgedHold judged = JudgeThirdDeal(outcomes, 2, TwoPair, played, 3);
        EXPECT_EQ(judged.BestMask, CollectChoice);
        EXPECT_EQ(judged.Cost, 0);
        EXPECT_FALSE(judged.Mistake());
    }
}

ThreeDealHolds SomeFirstHolds() {
    ThreeDealHolds holds{};
    for (int u = 0; u < 32; ++u)
        holds[u] = {static_cast<std::uint8_t>(u), u, 64, 8, 2};
    holds[5].Numerator = 90; // the best, 90 / 64, taking the third deal 3 times in 8
    holds[5].ThirdDeals = 3;
    holds[9] = {9, 45, 32, 4, 1}; // tied with it in another denominator
    return holds;
}

TEST(JudgeFirstHold, CostsTheDifferenceOfTheExactValues) {
    const ThreeDealHolds holds = SomeFirstHolds();
    const JudgedHold best = JudgeFirstHold(holds, Royal, 5, 4);
    EXPECT_EQ(best.Kind, Decision::FirstHold);
    EXPECT_EQ(best.Cost, 0);
    EXPECT_EQ(best.BestValue, 90.0 / 64);
    EXPECT_EQ(best.BestSecondStakes, 3.0 / 8);
    EXPECT_EQ(JudgeFirstHold(holds, Royal, 9, 4).Cost, 0) << "a tie";
    const JudgedHold worse = JudgeFirstHold(holds, Royal, 31, 4);
    EXPECT_EQ(worse.HeldMask, 31);
    EXPECT_DOUBLE_EQ(worse.Cost, (90.0 - 31) / 64);
    EXPECT_DOUBLE_EQ(worse.CostCredits(), 4 * (90.0 - 31) / 64);
    ASSERT_EQ(worse.Choices.size(), 32u);
    EXPECT_EQ(worse.Choices[0].Choice, 5);
    EXPECT_EQ(worse.Choices[1].Choice, 9);
    EXPECT_EQ(worse.Choices[2].Choice, 31);
}

// A hand of three deals: what each figure adds when the first hold is judged at once, late,
// or never, and when the hand is left before its end. The player's return is perfect play's
// from the hand's first judged decision less the cost of every decision judged.
TEST(HandReckoning, SetsThePlayersDecisionsAgainstPerfectPlayOnItsStakes) {
    const JudgedHold first = JudgeFirstHold(SomeFirstHolds(), Royal, 31, 4);
    // Two pair dealt again with both pairs where Collect keeps 2.
    const JudgedHold again = JudgeThirdDeal(TwoPairOutcomes(), 2, TwoPair, 0b10111, 4);
    const double bestStaked = 4 * (1 + 3.0 / 8);
    const double best = 4 * (90.0 / 64 + 3.0 / 8);
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "at once");
        HandReckoning hand;
        if (!late)
            hand.Judged(first);
        hand.Judged(again);
        hand.SecondStakePaid();
        if (late)
            hand.Judged(first);
        PlayTotals totals;
        hand.AddTo(totals);
        EXPECT_EQ(totals.Staked, 8);
        EXPECT_DOUBLE_EQ(totals.BestStaked, bestStaked);
        EXPECT_DOUBLE_EQ(totals.BestReturn, best);
        EXPECT_DOUBLE_EQ(totals.PlayedReturn, best - 4 * ((90.0 - 31) / 64) - 4 * (2 - 78.0 / 46));
    }
    HandReckoning unjudgedFirst;
    const JudgedHold collected = JudgeThirdDeal(TwoPairOutcomes(), 2, TwoPair, CollectChoice, 4);
    unjudgedFirst.Judged(collected);
    PlayTotals totals;
    unjudgedFirst.AddTo(totals);
    EXPECT_EQ(totals.Staked, 4);
    EXPECT_EQ(totals.BestStaked, 4);
    EXPECT_EQ(totals.BestReturn, 8);
    EXPECT_EQ(totals.PlayedReturn, 8);
    EXPECT_EQ(totals.PlayedRate(), totals.BestRate()) << "played perfectly from its first";

    HandReckoning left;
    left.Judged(first);
    PlayTotals before;
    left.AddTo(before);
    EXPECT_DOUBLE_EQ(before.BestStaked, bestStaked) << "counted from its first decision";
    EXPECT_DOUBLE_EQ(before.BestReturn - before.PlayedReturn, first.CostCredits());
    EXPECT_EQ(HandReckoning{}.Empty(), true);
    PlayTotals none;
    HandReckoning{}.AddTo(none);
    EXPECT_EQ(none, PlayTotals{});
}

TEST(PlayFigures, CountsEveryDecisionAndKeepsTheLatestFiftyMistakes) {
    PlayFigures figures;
    CountHand(figures, Judge(Royal, 31, 2));
    for (int n = 1; n <= 60; ++n)
        CountHand(figures, Judge(Royal, 15, n % 20 + 1));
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
    EXPECT_EQ(back->PlayedValue, mistake.PlayedValue);
    EXPECT_EQ(back->BestValue, mistake.BestValue);

    JudgedHold none = mistake;
    none.HeldMask = 0;
    none.Cards[4] = JokerCode;
    EXPECT_EQ(MistakeText(none).substr(0, 24), "AS KS QS JS JOKER,-,1234");
    EXPECT_EQ(ParseMistake(MistakeText(none))->HeldMask, 0);

    for (const double amount : {0.0, 0.1 + 0.2, 2267.0 / 47, 1e300})
        EXPECT_EQ(ParseAmount(AmountText(amount)), amount);
}

TEST(PlayFiguresText, EveryKindOfDecisionReadsBackWithItsChoices) {
    const JudgedHold judged[] = {
        Judge(Royal, 15, 7),
        JudgeThirdDeal(TwoPairOutcomes(), 0, TwoPair, CollectChoice, 3),
        JudgeThirdDeal(TwoPairOutcomes(), 2, TwoPair, 0, 3),
        JudgeFirstHold(SomeFirstHolds(), Royal, 31, 4),
    };
    for (const JudgedHold& mistake : judged) {
        const std::string text = MistakeText(mistake);
        SCOPED_TRACE(text);
        const auto back = ParseMistake(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Kind, mistake.Kind);
        EXPECT_EQ(back->HeldMask, mistake.HeldMask);
        EXPECT_EQ(back->BestMask, mistake.BestMask);
        EXPECT_EQ(back->PlayedValue, mistake.PlayedValue);
        EXPECT_EQ(back->Choices, mistake.Choices);
        EXPECT_EQ(MistakeText(*back), text);
    }
    EXPECT_EQ(MistakeText(judged[1]).substr(0, 27), "10D 3D 10C 4D 3C,C,1235,3,1");
    EXPECT_TRUE(MistakeText(judged[1]).find(",T 1235=") != std::string::npos);
}

TEST(PlayFiguresText, TextTheGameNeverWritesReadsAsNothing) {
    const char* const bad[] = {
        "",
        "AS KS QS JS,1234,12345,7,1,1,50",            // four cards
        "AS KS QS JS JS,1234,12345,7,1,1,50",         // a card twice
        "AS KS QS JS XX,1234,12345,7,1,1,50",         // no card
        "AS KS QS JS 10S,21,12345,7,1,1,50",          // slots out of order
        "AS KS QS JS 10S,16,12345,7,1,1,50",          // no slot 6
        "AS KS QS JS 10S,1234,12345,0,1,1,50",        // no stake
        "AS KS QS JS 10S,1234,12345,-3,1,1,50",       // negative stake
        "AS KS QS JS 10S,1234,12345,7,0,1,50",        // no cost: no mistake
        "AS KS QS JS 10S,1234,12345,7,nan,1,50",      // not a number
        "AS KS QS JS 10S,1234,12345,7,inf,1,50",      // not finite
        "AS KS QS JS 10S,1234,12345,7,1e999,1,50",    // out of range
        "AS KS QS JS 10S,1234,12345,7,1,1,50,9",      // no kind of decision
        "AS KS QS JS 10S,C,12345,7,1,1,50",           // Collect, but not at HOLD AGAIN?
        "AS KS QS JS 10S,1234,12345,7,1,1,50,L C=1",  // the same
        "AS KS QS JS 10S,1234,12345,7,1,1,50,L 12=x", // no value
        "AS KS QS JS 10S,1234,12345,7,1,1,50,L,1",    // a field too many
        "AS KS QS JS 10S,1234,12345,7,1,1",           // a field too few
    };
    for (const char* text : bad)
        EXPECT_FALSE(ParseMistake(text)) << text;
    for (const char* text : {"", "-1", "1.5", "x", "99999999999999999999"})
        EXPECT_FALSE(ParseCount(text)) << text;
    for (const char* text : {"", "-0.5", "1,5", "nan", "1 "})
        EXPECT_FALSE(ParseAmount(text)) << text;
}

} // namespace
