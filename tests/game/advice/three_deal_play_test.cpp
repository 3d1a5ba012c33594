// A hand of three deals at the table: the advice at HOLD AGAIN? and before the second deal,
// each decision judged with its exact cost, and the analysis of the first holds, which works
// in the background, goes on for a first hold drawn before it is done, and stops when the
// hand moves on otherwise and when the game quits.
#include "game/advice/first_hold_analysis.h"
#include "game/advice/hold_advice_text.h"
#include "game/advice/tfm_your_play.h"
#include "platform/input_block.h"
#include "rules/card_text.h"
#include "rules/play_judge.h"
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <gtest/gtest.h>

namespace {

CardCode Card(const char* text) {
    return *ParseCardText(text);
}

// A seed from which the next card dealt, with used out of the deck, is wanted.
std::uint32_t SeedDealing(CardCode wanted, UsedCardFlags used) {
    for (std::uint32_t seed = 1;; ++seed) {
        RandSeed = seed;
        UsedCardFlags trial = used;
        if (DealRandomCard(trial, 52) == wanted)
            return seed;
    }
}

void EndHandIfWon(const TablePlay& t) {
    if (t->State == tsDoubleOffer)
        TablePlay::Click(t->BT_Collect);
    ASSERT_EQ(t->State, tsBetting);
}

void Bet(const TablePlay& t, int stake) {
    while (t->Stake < stake)
        TablePlay::Click(t->BT_Bet);
}

void HoldMask(const TablePlay& t, std::uint8_t mask) {
    for (int slot = 0; slot < 5; ++slot)
        if (((mask >> slot) & 1) != t->HoldFlags[slot])
            t.Hold(slot);
}

std::uint8_t SlotsOf(const Hand& cards, std::initializer_list<CardCode> wanted) {
    std::uint8_t mask = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (std::find(wanted.begin(), wanted.end(), cards[slot]) != wanted.end())
            mask |= static_cast<std::uint8_t>(1 << slot);
    return mask;
}

// Two pair at HOLD AGAIN? with stake 5: a first deal of 10D 3D 10C 4D and a fifth card that
// is neither a ten nor a three, then that card replaced by 3C. Of the 46 cards left, four
// make a full house (10) and the rest keep two pair (2): the hold of both pairs pays 124 / 46,
// 78 / 46 net of the second stake, where Collect keeps 2.
void DealTwoPairAtHoldAgain(const TablePlay& t) {
    const std::initializer_list<CardCode> four{Card("10D"), Card("3D"), Card("10C"), Card("4D")};
    Bet(t, 5);
    RandSeed = SeedFor([&](const Hand& h) {
        int found = 0;
        for (const CardCode c : h)
            found += std::find(four.begin(), four.end(), c) != four.end();
        const auto odd = std::find_if(h.begin(), h.end(), [&](CardCode c) {
            return std::find(four.begin(), four.end(), c) == four.end();
        });
        return found == 4 && RankOf(*odd) != 9 && RankOf(*odd) != 2 && *odd != Card("3C");
    });
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHolding);
    HoldMask(t, SlotsOf(t->Cards, four));
    RandSeed = SeedDealing(Card("3C"), t->UsedCards);
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    ASSERT_EQ(EvaluateHand(t->Cards), TwoPair);
}

TEST(ThreeDealPlay, TwoPairAtHoldAgainIsBetterCollectedAndDrawingToItCosts) {
    TablePlay t(100, false, true);
    DealTwoPairAtHoldAgain(t);
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "COLLECT BY 0.304");
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "HOLD AGAIN?");

    const std::uint8_t pairs =
        SlotsOf(t->Cards, {Card("10D"), Card("3D"), Card("10C"), Card("3C")});
    HoldMask(t, pairs);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->Credits, 90) << "the second stake paid";
    const PlayFigures& play = t->YourPlay;
    EXPECT_EQ(play.ThisRun.Mistakes, 1);
    ASSERT_EQ(play.Recent.size(), 1u);
    const JudgedHold& m = play.Recent.front();
    EXPECT_EQ(m.Kind, Decision::ThirdDeal);
    EXPECT_EQ(m.HeldMask, pairs);
    EXPECT_EQ(m.BestMask, CollectChoice);
    EXPECT_DOUBLE_EQ(m.Cost, 2 - 78.0 / 46);
    EXPECT_DOUBLE_EQ(m.CostCredits(), 5 * (2 - 78.0 / 46));
}

TEST(ThreeDealPlay, CollectingTwoPairAtHoldAgainCostsNothing) {
    TablePlay t(100, false, true);
    DealTwoPairAtHoldAgain(t);
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->State, tsDoubleOffer);
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 0);
    EXPECT_GE(t->YourPlay.ThisRun.Decisions, 1);
}

// A first deal of four to a royal flush and a low card of another suit, all five held: at
// HOLD AGAIN? the hand pays nothing, and the four to the royal dealt again pay, of the 47
// cards left, 50 for the ten of the suit, 7 for eight others of the suit, 5 for three other
// tens and 1 for twelve that pair a high card: 133 / 47, or 86 / 47 net of the second stake.
bool FourToARoyalAndALowCard(const Hand& h) {
    const int suit = h[0] / 13;
    int royal = 0;
    for (int slot = 0; slot < 4; ++slot)
        royal += h[slot] / 13 == suit && (RankOf(h[slot]) == 0 || RankOf(h[slot]) >= 10);
    return royal == 4 && h[4] / 13 != suit && RankOf(h[4]) >= 1 && RankOf(h[4]) <= 8;
}

void DealFourToARoyalAtHoldAgain(const TablePlay& t, int stake) {
    Bet(t, stake);
    RandSeed = SeedFor(FourToARoyalAndALowCard);
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    ASSERT_EQ(EvaluateHand(t->Cards), Nothing);
}

TEST(ThreeDealPlay, DecliningADrawToARoyalCostsWhatItNets) {
    TablePlay t(100, false, true);
    DealFourToARoyalAtHoldAgain(t, 3);
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "HOLD 1234 +1.830");
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->State, tsBetting) << "YOU LOSE";
    ASSERT_EQ(t->YourPlay.Recent.size(), 1u);
    const JudgedHold& m = t->YourPlay.Recent.front();
    EXPECT_EQ(m.Kind, Decision::ThirdDeal);
    EXPECT_EQ(m.HeldMask, CollectChoice);
    EXPECT_EQ(m.BestMask, 0b01111);
    EXPECT_DOUBLE_EQ(m.Cost, 86.0 / 47);
    EXPECT_DOUBLE_EQ(m.CostCredits(), 3 * 86.0 / 47);

    // Dealing again with the four is the best play, and costs nothing.
    DealFourToARoyalAtHoldAgain(t, 3);
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 1);
}

// The first hold waits for its analysis, as the advice does; the test waits as a player would.
void WaitForFirstHolds(const TablePlay& t) {
    ASSERT_NE(t->FirstHolds, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->FirstHolds->Result().has_value(); }, 300000));
}

// The run's figures after hands of four to a royal and a low card, all five held and then the
// four dealt again, at stakes that add up to `stakes`: perfect play's expected stakes and
// payout, and the player's, which is perfect play's less the first hold's cost.
void ExpectFourToARoyalTotals(const PlayTotals& run, int stakes, const ThreeDealHold& best) {
    EXPECT_DOUBLE_EQ(run.BestStaked, stakes * (1 + best.ThirdDealShare()));
    EXPECT_DOUBLE_EQ(run.BestReturn, stakes * (best.Value() + best.ThirdDealShare()));
    EXPECT_DOUBLE_EQ(run.PlayedReturn, stakes * (86.0 / 47 + best.ThirdDealShare()));
}

TEST(ThreeDealPlay, TheFirstHoldIsAdvisedAndJudgedByItsThreeDealFigure) {
    TablePlay t(100, false, true);
    Bet(t, 2);
    RandSeed = SeedFor(FourToARoyalAndALowCard);
    TablePlay::Click(t->BT_Deal);
    t.Key('a');
    if (!t->FirstHolds->Result()) {
        EXPECT_EQ(t->LedTexts[2], "WORKING IT OUT");
    }
    WaitForFirstHolds(t);
    const ThreeDealHold& best = BestThreeDealHold(*t->FirstHolds->Result());
    EXPECT_EQ(best.HoldMask, 0b01111);
    EXPECT_EQ(t->LedTexts[2], "HOLD 1234 3D" + QString::number(best.Value(), 'f', 2))
        << "answered once known, with the decimals the line has room for";

    // Kept whole, the five stay as they are at the second deal, and the best play at HOLD
    // AGAIN? nets 86 / 47 (see above).
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    ASSERT_EQ(t->YourPlay.Recent.size(), 1u);
    const JudgedHold& m = t->YourPlay.Recent.front();
    EXPECT_EQ(m.Kind, Decision::FirstHold);
    EXPECT_EQ(m.HeldMask, 31);
    EXPECT_EQ(m.BestMask, 0b01111);
    EXPECT_DOUBLE_EQ(m.PlayedValue, 86.0 / 47);
    EXPECT_DOUBLE_EQ(m.Cost, best.Value() - 86.0 / 47);
    EXPECT_DOUBLE_EQ(m.CostCredits(), 2 * (best.Value() - 86.0 / 47));
    EXPECT_EQ(m.Choices.size(), 32u);

    // The best play on: the four dealt again; the hand is reckoned with both stakes.
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    const PlayTotals& run = t->YourPlay.ThisRun;
    EXPECT_EQ(run.Decisions, 2);
    EXPECT_EQ(run.Mistakes, 1);
    EXPECT_EQ(run.Staked, 4);
    ExpectFourToARoyalTotals(run, 2, best);
}

TEST(ThreeDealPlay, AFirstHoldTiedWithTheBestCostsNothing) {
    // Four of a kind: held with or without the odd card, the second deal keeps it, and
    // Collect keeps 30 where dealing again nets 29.
    TablePlay t(100, false, true);
    Bet(t, 1);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == FourOfAKind; });
    TablePlay::Click(t->BT_Deal);
    WaitForFirstHolds(t);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 1);
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 0);
    EXPECT_EQ(t->YourPlay.Recent.size(), 0u);
}

// Clicks and keys alone run no queued work: a first hold drawn right after the deal is drawn
// before its figures can be known, however quick the machine.

TEST(ThreeDealPlay, AFirstHoldDrawnBeforeItsFiguresIsJudgedInItsOwnHandWhenTheNextOneStarts) {
    TablePlay t(100, false, true);
    const std::uint32_t seed = SeedFor(FourToARoyalAndALowCard);
    // All five held, then the four dealt again: a costly first hold and the best third deal.
    DealFourToARoyalAtHoldAgain(t, 2);
    ASSERT_TRUE(t->FirstHolds->Running()) << "drawn before its figures were known";
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    EndHandIfWon(t);
    const PlayTotals& run = t->YourPlay.ThisRun;
    EXPECT_EQ(run.Decisions, 1);

    // The same cards at stake 1, dealt before the first hand's figures came.
    Bet(t, 1);
    RandSeed = seed;
    TablePlay::Click(t->BT_Deal);
    ASSERT_TRUE(t->FirstHolds->Finishing()) << "the hand over waits for its first hold";
    EXPECT_TRUE(t->FirstHolds->Running()) << "this hand's analysis comes after it";
    EXPECT_EQ(run.Staked, 0) << "not counted without its first hold";

    WaitForFirstHolds(t);
    EXPECT_FALSE(t->FirstHolds->Finishing()) << "the earlier hand's figures came first";
    const ThreeDealHold best = BestThreeDealHold(*t->FirstHolds->Result());
    ASSERT_EQ(t->YourPlay.Recent.size(), 1u);
    const JudgedHold& m = t->YourPlay.Recent.front();
    EXPECT_EQ(m.Kind, Decision::FirstHold);
    EXPECT_EQ(m.HeldMask, 31);
    EXPECT_EQ(m.Stake, 2);
    EXPECT_DOUBLE_EQ(m.Cost, best.Value() - 86.0 / 47);
    EXPECT_EQ(run.Decisions, 2);
    EXPECT_EQ(run.Mistakes, 1);
    EXPECT_EQ(run.Staked, 4);
    ExpectFourToARoyalTotals(run, 2, best);

    // This hand played the same way, its figures known: the totals of both, each at its stake.
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    EndHandIfWon(t);
    EXPECT_EQ(t->YourPlay.Recent.front().Stake, 1);
    EXPECT_EQ(run.Decisions, 4);
    EXPECT_EQ(run.Mistakes, 2);
    EXPECT_EQ(run.Staked, 6);
    ExpectFourToARoyalTotals(run, 3, best);
}

TEST(ThreeDealPlay, OneHandOverIsWorkedOutForItsFirstHoldAndTheQuitStopsEverything) {
    TablePlay t(25, false, true);
    DealFourToARoyalAtHoldAgain(t, 5);
    ASSERT_NE(t->FirstHolds, nullptr);
    ASSERT_TRUE(t->FirstHolds->Running()) << "started at the deal, and the first hold waits";
    TablePlay::Click(t->BT_Collect);
    ASSERT_EQ(t->Credits, 20) << "YOU LOSE";
    // A stake of all the credits: no third deal to work out for this hand, which wins.
    TablePlay::Click(t->BT_Bet10);
    TablePlay::Click(t->BT_Bet10);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == TwoPair; });
    TablePlay::Click(t->BT_Deal);
    EXPECT_FALSE(t->FirstHolds->Running());
    EXPECT_FALSE(t->FirstHolds->Result());
    EXPECT_TRUE(t->FirstHolds->Finishing()) << "the first hand's analysis goes on for its hold";
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    EndHandIfWon(t);
    ASSERT_EQ(t->Credits, 40);

    // Another hand over with its first hold waiting, while the first is still worked out: its
    // analysis is stopped and it counts without that hold.
    DealFourToARoyalAtHoldAgain(t, 1);
    ASSERT_TRUE(t->FirstHolds->Running());
    TablePlay::Click(t->BT_Collect);
    Bet(t, 1);
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHolding);
    ASSERT_TRUE(t->FirstHolds->Finishing());
    const PlayTotals& run = t->YourPlay.ThisRun;
    EXPECT_EQ(run.Decisions, 3) << "two Collects and the last hold of the hand between";
    EXPECT_EQ(run.Staked, 21) << "the hand of 20 and the one of 1; the first still waits";

    EXPECT_TRUE(t->FirstHolds->ThreadAlive());
    MessageLog log(MessageResult::Ok);
    TablePlay::Click(t->BT_Quit);
    EXPECT_FALSE(t->FirstHolds->ThreadAlive()) << "ended by the quit";
    EXPECT_FALSE(t->FirstHolds->Busy());
    EXPECT_FALSE(t->FirstHolds->Finishing());
    EXPECT_EQ(run.Decisions, 3) << "the waiting first hold is not judged";
    EXPECT_EQ(run.Staked, 26) << "its hand counts without it";
}

// With the warning on, a first hold drawn before its figures are known waits for them, the
// table taking no input, then is held back or dealt as it would have been.
TEST(ThreeDealPlay, WithTheWarningOnAFirstHoldDrawnAtOnceWaitsForItsFigures) {
    TablePlay t(100, false, true);
    t.Key('w');
    ASSERT_TRUE(t->HoldWarning);
    const std::uint32_t seed = SeedFor(FourToARoyalAndALowCard);
    Bet(t, 2);
    RandSeed = seed;
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->State, tsHolding);
    EXPECT_EQ(t->LedTexts[2], "WORKING IT OUT");
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    t.Key('w');
    t.Key('a');
    EXPECT_TRUE(t->HoldFlags[4]) << "clicks and keys wait with the draw";
    EXPECT_TRUE(t->HoldWarning);
    EXPECT_EQ(t->LedTexts[2], "WORKING IT OUT");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !t->PanelBlock->Blocked(); }, 300000));
    ASSERT_TRUE(t->FirstHolds->Result());
    const ThreeDealHold best = BestThreeDealHold(*t->FirstHolds->Result());
    EXPECT_EQ(t->State, tsHolding) << "the costly hold held back";
    EXPECT_EQ(t->LedTexts[2], WarningText(best.Value() - 86.0 / 47));
    EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 0);
    t.Hold(0);
    EXPECT_FALSE(t->HoldFlags[0]) << "the table takes clicks again";
    t.Hold(0);

    // Pressed again, the draw goes on with its cost.
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 1);
    EXPECT_DOUBLE_EQ(t->YourPlay.Recent.front().Cost, best.Value() - 86.0 / 47);
    t.Hold(4);
    TablePlay::Click(t->BT_Deal);
    EndHandIfWon(t);

    // The best first hold drawn at once waits too, and is dealt without a word.
    Bet(t, 2);
    RandSeed = seed;
    TablePlay::Click(t->BT_Deal);
    HoldMask(t, best.HoldMask);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->State, tsHolding);
    EXPECT_EQ(t->LedTexts[2], "WORKING IT OUT");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t->PanelBlock->Blocked(); }, 300000));
    EXPECT_EQ(t->State, tsHoldAgain);
    EXPECT_EQ(t->LedTexts[2], "HOLD AGAIN?");
    EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 3);
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 1);
}

// Figures that come while a question of another window is open: the draw waits for the answer.
TEST(ThreeDealPlay, AWaitingDrawIsNotDealtUnderAnOpenQuestion) {
    TablePlay t(100, false, true);
    t.Key('w');
    t.Key('p');
    ASSERT_NE(t->FM_YourPlay, nullptr);
    Bet(t, 2);
    RandSeed = SeedFor(FourToARoyalAndALowCard);
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_TRUE(t->PanelBlock->Blocked());

    bool movedUnder = true;
    SetMessageResponder([&](const MessageRequest&) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return t->FirstHolds->Result().has_value(); }, 300000));
        movedUnder = t->State != tsHolding || !t->PanelBlock->Blocked();
        return MessageResult::Cancel;
    });
    TablePlay::Click(t->FM_YourPlay->BT_Clear);
    SetMessageResponder({});
    EXPECT_FALSE(movedUnder) << "the table still waits while the question is open";
    EXPECT_FALSE(t->PanelBlock->Blocked());
    EXPECT_EQ(t->State, tsHolding) << "held back once it was answered";
    EXPECT_EQ(t->LedTexts[2],
              WarningText(BestThreeDealHold(*t->FirstHolds->Result()).Value() - 86.0 / 47));
}

// Each choice is warned of on its own: a costly Collect after a costly Deal held back, and the
// warning's line in place of the advice shown.
TEST(ThreeDealPlay, TheWarningHoldsBackEachCostlyChoiceOnceWithItsOwnLine) {
    TablePlay t(100, false, true);
    DealFourToARoyalAtHoldAgain(t, 3);
    WaitForFirstHolds(t);
    ASSERT_EQ(t->YourPlay.ThisRun.Mistakes, 1) << "the five held at the first hold";
    t.Key('w');
    t.Key('a');
    ASSERT_EQ(t->LedTexts[2], "HOLD 1234 +1.830");
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(52), t->Cards, t->UsedCards, MultipliersOf(t->ComboTable));
    HoldMask(t, 0);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->State, tsHoldAgain);
    EXPECT_EQ(t->LedTexts[2], WarningText(86.0 / 47 - (outcomes[0].ExpectedPayout() - 1)));
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->State, tsHoldAgain) << "Collect is a choice of its own";
    EXPECT_EQ(t->LedTexts[2], WarningText(86.0 / 47));
    EXPECT_EQ(t->LedTexts[2], "WARNING -1.830");
    EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 1);
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->State, tsBetting) << "pressed again, it goes through";
    EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 2);
}

} // namespace
