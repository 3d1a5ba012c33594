/*
 * Plays hands through the table's buttons to the point where a win is cashed, a third deal is
 * declined, a new game begins or the program is quit, and checks credits, display, state and
 * buttons. The outcome is fixed by DealWin, or by setting RandSeed just before the first Deal and
 * holding all cards so that the next Deal changes nothing. A bet has to come before Deal, and a
 * hand counts in TotalHands only when it is over, not while a win is still on offer.
 */
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <gtest/gtest.h>

TEST(Collect, PartialDoublingCashesHalfTheWinRoundedUp) {
    TablePlay t(30, false, false, true);
    DealWin(t, 15, Straight); // 15 x 5
    ASSERT_EQ(t->Win, 75);
    int left = 75;
    // Half of what is left, rounded up: 75 gives 38 and leaves 37, which gives 19 and leaves 18,
    // then 9, 5, 2, 1 and 1. The seven amounts add up to 75.
    for (int amount : {38, 19, 9, 5, 2, 1, 1}) {
        ASSERT_EQ(t->State, tsDoubleOffer);
        EXPECT_EQ(t->LedTexts[2], "DOUBLE?");
        EXPECT_EQ(t->TotalHands, 0);
        const int credits = t->Credits;
        TablePlay::Click(t->BT_Collect);
        left -= amount;
        EXPECT_EQ(t->Credits - credits, amount);
        EXPECT_EQ(t->Win, left);
        if (left > 0) {
            // The win is padded to six digits, as in WIN $000037 after the first click.
            EXPECT_EQ(t->LedTexts[1], QString("WIN $%1").arg(left, 6, 10, QChar('0')));
            // Deal and Collect are on: the rest can be doubled or cashed further.
            EXPECT_EQ(t.Enabled(), "00000"
                                   "100"
                                   "01");
        }
    }
    // The 30 at the start less the stake of 15, plus the whole win.
    EXPECT_EQ(t->Credits, 15 + 75);
    EXPECT_EQ(t->LedTexts[2], "CREDITS CASHED");
    EXPECT_EQ(t->State, tsBetting);
    EXPECT_EQ(t->TotalHands, 1);
    EXPECT_EQ(t->Stake, 0);
}

TEST(Collect, CashesTheWholeWin) {
    for (bool partial : {false, true}) {
        TablePlay t(30, false, false, partial);
        // With partial doubling one click empties the win only if it is 1, whose half rounds up to
        // 1; hence the lowest combination in that case.
        DealWin(t, 1, partial ? 1 : 2);
        const int win = t->Win;
        TablePlay::Click(t->BT_Collect);
        EXPECT_EQ(t->Credits, 29 + win);
        EXPECT_EQ(t->LAB_Credits->text(), QString("%1").arg(29 + win, 8, 10, QChar('0')));
        EXPECT_EQ(t->LedTexts[2], "CREDITS CASHED");
        EXPECT_EQ(t->State, tsBetting);
        EXPECT_EQ(t->TotalHands, 1);
        EXPECT_EQ(t->HighScore, 29 + win);
        EXPECT_EQ(t.Enabled(), "00000"
                               "011"
                               "00");
    }
}

TEST(Collect, DecliningTheThirdDealEndsTheHandWithTheSecondDealsCards) {
    struct Case {
        int credits;
        int combo;
        const char* status;
        TableState state;
    };
    for (const Case& c :
         {Case{2, 0, "YOU LOSE", tsBetting}, Case{1, 2, "DOUBLE?", tsDoubleOffer}}) {
        // One credit more than the case names, because the bet takes it. At least one must be left
        // after the bet, or the third deal would not be offered.
        TablePlay t(c.credits + 1, false, true);
        TablePlay::Click(t->BT_Bet);
        // Looks for a seed that deals the wanted combination; it must be set right before Deal,
        // which draws from it.
        RandSeed = SeedFor([&c](const Hand& h) { return EvaluateHand(h) == c.combo; });
        TablePlay::Click(t->BT_Deal);
        t.HoldAll();
        TablePlay::Click(t->BT_Deal);
        ASSERT_EQ(t->State, tsHoldAgain);
        const Hand second = t->Cards;
        TablePlay::Click(t->BT_Collect);
        EXPECT_EQ(t->LedTexts[2], c.status);
        EXPECT_EQ(t->State, c.state);
        EXPECT_EQ(t->Cards, second);
        EXPECT_EQ(t->Credits, c.credits);
        // The combination is counted once, even in the case where the win is still on offer.
        EXPECT_EQ(t->ComboTable[EvaluateHand(second)].HitCount, 1);
    }
}

TEST(Collect, DecliningTheThirdDealOnNothingWithNoCreditsIsGameOver) {
    // Two credits make two hands: the first bet leaves one, enough to be offered the third deal,
    // and the second leaves none.
    TablePlay t(2, false, true);
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == Nothing; });
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->LedTexts[2], "YOU LOSE");
    EXPECT_EQ(t->State, tsBetting);
    TablePlay::Click(t->BT_Bet);
    // Set again, since the first hand has drawn from the seed.
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == Nothing; });
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->LedTexts[2], "GAME OVER") << "the third deal cannot be paid with no credits";
    EXPECT_EQ(t->State, tsGameOver);
}

TEST(NewGame, StartsAgainWithTenCredits) {
    TablePlay t(0);
    t->CreditsSpent = 40;
    ASSERT_EQ(t->State, tsGameOver);
    // Written by hand, as no game was lost here, so that the empty line below proves New Game
    // clears it.
    t->LedTexts[2] = "GAME OVER";
    TablePlay::Click(t->BT_NewGame);
    EXPECT_EQ(t->Credits, 10);
    EXPECT_EQ(t->CreditsSpent, 50);
    EXPECT_EQ(t->LAB_Credits->text(), "00000010");
    EXPECT_EQ(t->LedTexts[0], "MAKE YOUR BET");
    EXPECT_EQ(t->LedTexts[1], "GOOD LUCK!");
    EXPECT_EQ(t->LedTexts[2], "");
    EXPECT_EQ(t->State, tsBetting);
    EXPECT_EQ(t.Enabled(), "00000"
                           "011"
                           "00");
}

TEST(NewGame, FollowsALostGame) {
    TablePlay t(1);
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == Nothing; });
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->LedTexts[2], "GAME OVER");
    TablePlay::Click(t->BT_NewGame);
    EXPECT_EQ(t->LedTexts[2], "");
    // The table began with nothing spent; only New Game's ten credits count, not the lost bet.
    EXPECT_EQ(t->CreditsSpent, 10);
    TablePlay::Click(t->BT_Bet10);
    EXPECT_EQ(t->Stake, 10);
    EXPECT_EQ(t->LedTexts[0], "NO MORE CREDITS");
}

TEST(Quit, AsksAndClosesOnlyOnOk) {
    TablePlay t(30);
    // With a stake on the table the question has to name what quitting loses.
    TablePlay::Click(t->BT_Bet);
    {
        MessageLog log(MessageResult::Cancel);
        TablePlay::Click(t->BT_Quit);
        ASSERT_EQ(log.Messages.size(), 1);
        const MessageRequest& box = log.Messages[0];
        EXPECT_EQ(box.Kind, MessageKind::Confirmation);
        EXPECT_EQ(box.Caption, "Confirm");
        EXPECT_EQ(box.Text, "Quit Lunvex?\nThe stake of 1 credit on this hand is lost.");
        EXPECT_EQ(box.Buttons, MessageButtons::OkCancel);
        EXPECT_EQ(box.Default, MessageResult::Cancel);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->Stake, 1);
        EXPECT_EQ(t->Credits, 29);
        EXPECT_EQ(t.Enabled(), "00000"
                               "111"
                               "00");
    }
    // A fresh log with the other answer, made after the first has gone out of scope.
    MessageLog log(MessageResult::Ok);
    TablePlay::Click(t->BT_Quit);
    EXPECT_EQ(log.Messages.size(), 1);
    EXPECT_FALSE(t->isVisible());
}
