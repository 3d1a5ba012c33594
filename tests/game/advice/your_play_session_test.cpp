// A long session through the real buttons: the best hold every hand but every tenth, where the
// second best is held. The window's figures must agree with the account the test keeps.
// LUNVEX_SESSION_HANDS sets the length; LUNVEX_SESSION_SHOW keeps the window on screen for that
// many seconds at the end, so that it can be looked at.
#include "game/advice/tfm_your_play.h"
#include "tests/support/table_play.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

TEST(YourPlaySession, EveryTenthHandMissedIsCountedAndCosted) {
    const int hands = EnvNumber("LUNVEX_SESSION_HANDS", 600);
    TablePlay t(1000000);
    t.LoadDisplay();
    t->PlayerName = QStringLiteral("MR. ACE");
    RandSeed = 19;
    double cost = 0;
    double played = 0;
    double best = 0;
    int mistakes = 0;
    for (int hand = 1; hand <= hands; ++hand) {
        for (int n = 0; n < 5; ++n)
            TablePlay::Click(t->BT_Bet);
        TablePlay::Click(t->BT_Deal);
        ASSERT_EQ(t->State, tsHolding);
        const HoldOutcomes outcomes = EvaluateHolds(GameDrawCounts(t->DeckSize), t->Cards,
                                                    t->UsedCards, MultipliersOf(t->ComboTable));
        const HoldOutcomes ranked = RankedHolds(outcomes);
        const HoldOutcome& top = ranked[0];
        const HoldOutcome& chosen = ranked[hand % 10 == 0 ? 1 : 0];
        for (int slot = 0; slot < 5; ++slot)
            if (chosen.HoldMask & (1 << slot))
                t.Hold(slot);
        const double given = top.ExpectedPayout() - chosen.ExpectedPayout();
        cost += given;
        mistakes += given > 0 ? 1 : 0;
        played += 5 * chosen.ExpectedPayout();
        best += 5 * top.ExpectedPayout();
        TablePlay::Click(t->BT_Deal);
        if (t->State == tsDoubleOffer)
            TablePlay::Click(t->BT_Collect);
        ASSERT_EQ(t->State, tsBetting);
    }
    const PlayTotals& run = t->YourPlay.ThisRun;
    EXPECT_EQ(run.Decisions, hands);
    EXPECT_EQ(run.Mistakes, mistakes);
    EXPECT_LE(mistakes, hands / 10);
    EXPECT_EQ(run.Staked, 5 * hands);
    EXPECT_NEAR(run.CostStakes, cost, 1e-9 * hands);
    EXPECT_NEAR(run.CostCredits, 5 * cost, 1e-9 * hands);
    EXPECT_NEAR(run.PlayedReturn, played, 1e-9 * hands);
    EXPECT_NEAR(run.BestReturn, best, 1e-9 * hands);

    t.Key('p');
    ASSERT_NE(t->FM_YourPlay, nullptr);
    std::printf("%d hands: %lld judged, %lld mistakes, cost %.3f stakes = %.2f credits\n%s\n",
                hands, static_cast<long long>(run.Decisions), static_cast<long long>(run.Mistakes),
                run.CostStakes, run.CostCredits,
                t->FM_YourPlay->LAB_Summary->text().toStdString().c_str());
    std::fflush(stdout);
    const int show = EnvNumber("LUNVEX_SESSION_SHOW", 0);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1000LL * show)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace
