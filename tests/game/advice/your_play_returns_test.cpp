// "Your play"'s two returns read from the window, against the test's own account of every hand:
// equal in runs played perfectly, of two deals and of three, and apart by exactly what the
// mistakes cost otherwise, from the first judged decision on.
#include "game/advice/first_hold_analysis.h"
#include "game/advice/tfm_your_play.h"
#include "rules/third_deal_decision.h"
#include "tests/support/table_play.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// What perfect play stakes and pays back from each hand's first decision, and what the
// decisions played gave away, in credits.
struct Account {
    double BestStaked = 0;
    double Best = 0;
    double Cost = 0;
    int Decisions = 0;
};

QString Percent(double rate) {
    return QString::number(rate * 100, 'f', 1) + QStringLiteral(" %");
}

// The window's run column and summary against the account.
void ExpectWindowShows(const TablePlay& t, const Account& a) {
    const TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_TRUE(window->isVisible());
    const QString best = Percent(a.Best / a.BestStaked);
    const QString played = Percent((a.Best - a.Cost) / a.BestStaked);
    EXPECT_EQ(window->LAB_ThisRun[TFM_YourPlay::Decisions]->text(), QString::number(a.Decisions));
    EXPECT_EQ(window->LAB_ThisRun[TFM_YourPlay::BestRate]->text(), best);
    EXPECT_EQ(window->LAB_ThisRun[TFM_YourPlay::PlayedRate]->text(), played);
    EXPECT_EQ(
        window->LAB_Summary->text(),
        QStringLiteral("Your holds returned %1 where perfect play returns %2.").arg(played, best));
}

void ExpectTotals(const PlayTotals& run, const Account& a) {
    EXPECT_NEAR(run.BestStaked, a.BestStaked, 1e-9);
    EXPECT_NEAR(run.BestReturn, a.Best, 1e-9);
    EXPECT_NEAR(run.CostCredits, a.Cost, 1e-9);
    EXPECT_NEAR(run.BestRate() - run.PlayedRate(), a.Cost / a.BestStaked, 1e-12);
    if (a.Cost == 0) {
        EXPECT_EQ(run.PlayedRate(), run.BestRate()) << "exactly";
    }
}

void HoldMask(const TablePlay& t, std::uint8_t mask) {
    for (int slot = 0; slot < 5; ++slot)
        if (((mask >> slot) & 1) != t->HoldFlags[slot])
            t.Hold(slot);
}

void Bet(const TablePlay& t, int stake) {
    while (t->Stake < stake)
        TablePlay::Click(t->BT_Bet);
}

void EndHand(const TablePlay& t) {
    if (t->State == tsDoubleOffer)
        TablePlay::Click(t->BT_Collect);
    ASSERT_EQ(t->State, tsBetting);
}

HoldOutcomes Outcomes(const TablePlay& t) {
    return EvaluateHolds(GameDrawCounts(t->DeckSize), t->Cards, t->UsedCards,
                         MultipliersOf(t->ComboTable));
}

// Hands at stakes 1 to 5 from a seed; mistaken(n) picks the second best at the n-th decision.
void PlayTwoDeals(const TablePlay& t, int hands, const std::function<bool(int)>& mistaken,
                  Account& a) {
    for (int hand = 0; hand < hands; ++hand) {
        const int stake = 1 + hand % 5;
        Bet(t, stake);
        TablePlay::Click(t->BT_Deal);
        const HoldOutcomes ranked = RankedHolds(Outcomes(t));
        const HoldOutcome& chosen = ranked[mistaken(a.Decisions) ? 1 : 0];
        a.BestStaked += stake;
        a.Best += stake * ranked[0].ExpectedPayout();
        a.Cost += stake * (ranked[0].ExpectedPayout() - chosen.ExpectedPayout());
        ++a.Decisions;
        HoldMask(t, chosen.HoldMask);
        TablePlay::Click(t->BT_Deal);
        ExpectWindowShows(t, a);
        EndHand(t);
    }
}

TEST(YourPlayReturns, TwoDealsPlayedPerfectlyShowTwoEqualReturns) {
    TablePlay t(10000);
    t.Key('p');
    RandSeed = 41;
    Account a;
    PlayTwoDeals(
        t, 30, [](int) { return false; }, a);
    EXPECT_EQ(a.Cost, 0);
    ExpectTotals(t->YourPlay.ThisRun, a);
}

TEST(YourPlayReturns, TwoDealsWithMistakesShowTheirExactCost) {
    TablePlay t(10000);
    t.Key('p');
    RandSeed = 41;
    Account a;
    PlayTwoDeals(
        t, 30, [](int n) { return n % 3 == 1; }, a);
    EXPECT_GT(a.Cost, 0);
    ExpectTotals(t->YourPlay.ThisRun, a);
}

void WaitForFirstHolds(const TablePlay& t) {
    ASSERT_NE(t->FirstHolds, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->FirstHolds->Result().has_value(); }, 300000));
}

// Three-deal hands: the first hold, then Collect or the third deal at HOLD AGAIN?. The window
// is read after every decision, the hand still in play.
void PlayThreeDeals(const TablePlay& t, int hands, const std::function<bool(int)>& mistaken,
                    Account& a) {
    for (int hand = 0; hand < hands; ++hand) {
        const int stake = 1 + hand % 5;
        Bet(t, stake);
        TablePlay::Click(t->BT_Deal);
        WaitForFirstHolds(t);
        const ThreeDealHolds ranked = RankedThreeDealHolds(*t->FirstHolds->Result());
        const ThreeDealHold& chosen = ranked[mistaken(a.Decisions) ? 1 : 0];
        a.BestStaked += stake * (1 + ranked[0].ThirdDealShare());
        a.Best += stake * (ranked[0].Value() + ranked[0].ThirdDealShare());
        a.Cost += stake * (ranked[0].Value() - chosen.Value());
        ++a.Decisions;
        HoldMask(t, chosen.HoldMask);
        TablePlay::Click(t->BT_Deal);
        ASSERT_EQ(t->State, tsHoldAgain);
        ExpectWindowShows(t, a);

        const ThirdDealChoice choice =
            DecideThirdDeal(Outcomes(t), t->ComboTable[EvaluateHand(t->Cards)].Multiplier);
        const bool dealAgain = choice.TakeThirdDeal() != mistaken(a.Decisions);
        a.Cost += stake * (dealAgain == choice.TakeThirdDeal() ? 0 : choice.Margin());
        ++a.Decisions;
        if (dealAgain) {
            HoldMask(t, choice.BestHold.HoldMask);
            TablePlay::Click(t->BT_Deal);
        } else {
            TablePlay::Click(t->BT_Collect);
        }
        ExpectWindowShows(t, a);
        EndHand(t);
    }
}

TEST(YourPlayReturns, ThreeDealsPlayedPerfectlyShowTwoEqualReturnsFromTheFirstHold) {
    TablePlay t(10000, false, true);
    t.Key('p');
    EXPECT_EQ(t->FM_YourPlay->LAB_Summary->text(), "No hold has been judged yet.");
    RandSeed = 23;
    Account a;
    PlayThreeDeals(
        t, 8, [](int) { return false; }, a);
    EXPECT_EQ(a.Cost, 0);
    ExpectTotals(t->YourPlay.ThisRun, a);
}

TEST(YourPlayReturns, ThreeDealsWithMistakesAtEitherDecisionShowTheirExactCost) {
    TablePlay t(10000, false, true);
    t.Key('p');
    RandSeed = 23;
    Account a;
    // The first hold of hands 0, 3, 6 and the choice at HOLD AGAIN? of hands 1, 4, 7.
    PlayThreeDeals(
        t, 8, [](int n) { return n % 6 == 0 || n % 6 == 3; }, a);
    EXPECT_GT(a.Cost, 0);
    ExpectTotals(t->YourPlay.ThisRun, a);
}

} // namespace
