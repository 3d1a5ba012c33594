/*
 * Plays hands through the table's buttons and checks the credits, the stake, the three lines of
 * the display, the state and which buttons are on. The cards are not left to chance: RandSeed is
 * set just before the first Deal, either to a fixed number or to a seed that SeedFor() finds for a
 * wanted kind of hand. Holding all five cards then carries that hand through the later deals, so
 * its result is known beforehand. The third argument of TablePlay turns on the third deal; without
 * it a hand ends after the second.
 */
#include "tests/support/table_play.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <set>

namespace {

// Clicks "E" (Bet) and "T" (Bet10) in order.
void Bets(const TablePlay& t, const std::string& clicks) {
    // Any letter other than T presses Bet.
    for (char c : clicks)
        TablePlay::Click(c == 'T' ? t->BT_Bet10 : t->BT_Bet);
}

// Gives a seed whose first hand is worth nothing. The hand is sure to lose only if the test also
// holds all five cards.
std::uint32_t SeedOfNothing() {
    return SeedFor([](const Hand& h) { return EvaluateHand(h) == Nothing; });
}

} // namespace

TEST(Betting, MovesCreditsToTheStakeWithinTheLimits) {
    struct Case {
        const char* what;
        int credits;
        const char* clicks;
        int stake, left;
        const char* top;
        const char* bottom;
        const char* enabled; // Deal, Bet, Bet10
    };
    // A stake stops at 20 or when the credits run out. With 45 credits, T and five E make 15, and
    // the last T adds only 5, leaving 25. When both limits are met at once, as with 20 credits all
    // bet, the message about the maximum wins over the one about the credits.
    const Case cases[] = {
        {"15 credits, Bet10", 15, "T", 10, 5, "MAKE YOUR BET", "BET=10", "110"},
        {"then Bet until the credits are gone", 15, "TEEEEE", 15, 0, "NO MORE CREDITS", "BET=15",
         "100"},
        {"stake 15 and 30 credits, Bet10 adds 5", 45, "TEEEEET", 20, 25, "MAX BET REACHED",
         "BET=20", "100"},
        {"the last credit", 1, "E", 1, 0, "NO MORE CREDITS", "BET=01", "100"},
        {"the last credit reaches the maximum", 20, "TEEEEEEEEEE", 20, 0, "MAX BET REACHED",
         "BET=20", "100"},
        {"Bet10 with exactly 10 credits", 10, "T", 10, 0, "NO MORE CREDITS", "BET=10", "100"},
    };
    for (const Case& c : cases) {
        TablePlay t(c.credits);
        Bets(t, c.clicks);
        EXPECT_EQ(t->Stake, c.stake) << c.what;
        EXPECT_EQ(t->Credits, c.left) << c.what;
        EXPECT_EQ(t->LAB_Credits->text(), QString("%1").arg(c.left, 8, 10, QChar('0'))) << c.what;
        EXPECT_EQ(t->LedTexts[0], c.top) << c.what;
        EXPECT_EQ(t->LedTexts[1], c.bottom) << c.what;
        // Skips the five hold flags and takes the three for Deal, Bet and Bet10.
        EXPECT_EQ(t.Enabled().substr(5, 3), c.enabled) << c.what;
        EXPECT_EQ(t->State, tsBetting) << c.what;
    }
}

TEST(Betting, FirstBetAfterAFinishedHandClearsTheOldMessages) {
    TablePlay t(10);
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedOfNothing();
    TablePlay::Click(t->BT_Deal);
    // Keeps the losing hand through the second deal; new cards could turn it into a win.
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->LedTexts[2], "YOU LOSE");
    ASSERT_EQ(t->LedTexts[0], "Nothing");
    TablePlay::Click(t->BT_Bet);
    EXPECT_EQ(t->LedTexts[0], "MAKE YOUR BET");
    EXPECT_EQ(t->LedTexts[1], "BET=01");
    EXPECT_EQ(t->LedTexts[2], "");
}

TEST(Deal, FirstDealShowsTheHandAndOpensTheHolds) {
    TablePlay t(10);
    TablePlay::Click(t->BT_Bet);
    RandSeed = 12345;
    const Hand expected = DealFrom(12345, 52);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->Cards, expected);
    EXPECT_EQ(t->State, tsHolding);
    EXPECT_EQ(t->DealCount, 1);
    EXPECT_EQ(t.Enabled(), "11111"
                           "100"
                           "00");
    // The win on the display is the multiplier itself because the stake is 1.
    const ComboEntry& combo = t->ComboTable[EvaluateHand(expected)];
    EXPECT_EQ(t->LedTexts[0], QString::fromStdString(combo.Name));
    EXPECT_EQ(t->LedTexts[1], QString("WIN $%1").arg(combo.Multiplier, 6, 10, QChar('0')));
}

TEST(Deal, SecondDealReplacesOnlyTheCardsNotHeldWithCardsNotYetDealt) {
    TablePlay t(10);
    TablePlay::Click(t->BT_Bet);
    RandSeed = 777;
    TablePlay::Click(t->BT_Deal);
    const Hand first = t->Cards;
    t.Hold(1);
    t.Hold(3);
    // Holding slot 3 twice releases it again, so only slots 1 and 4 stay held.
    t.Hold(3);
    t.Hold(4);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{false, true, false, false, true}));
    TablePlay::Click(t->BT_Deal);
    // Starts with all five first cards, the dropped ones included. A later insert fails both when
    // a dropped card comes back and when a new card appears twice.
    std::set<CardCode> seen(first.begin(), first.end());
    for (int slot = 0; slot < 5; ++slot) {
        if (slot == 1 || slot == 4) {
            EXPECT_EQ(t->Cards[slot], first[slot]);
        } else {
            EXPECT_TRUE(seen.insert(t->Cards[slot]).second) << "dealt twice: " << t->Cards[slot];
        }
    }
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{}));
}

TEST(Deal, TwoDealGameEndsAfterTheSecondDeal) {
    // A loss ends the hand at once: it is counted and the stake is cleared. A win has its
    // combination counted already, but the hand itself is not counted while the double offer is
    // open.
    for (int combo : {0, 1, 2}) {
        TablePlay t(20);
        TablePlay::Click(t->BT_Bet);
        RandSeed = SeedFor([combo](const Hand& h) { return EvaluateHand(h) == combo; });
        TablePlay::Click(t->BT_Deal);
        t.HoldAll();
        TablePlay::Click(t->BT_Deal);
        EXPECT_EQ(t->ComboTable[combo].HitCount, 1);
        if (combo == 0) {
            EXPECT_EQ(t->LedTexts[2], "YOU LOSE");
            EXPECT_EQ(t->State, tsBetting);
            EXPECT_EQ(t->TotalHands, 1);
            EXPECT_EQ(t->Stake, 0);
            EXPECT_EQ(t.Enabled(), "00000"
                                   "011"
                                   "00");
        } else {
            EXPECT_EQ(t->LedTexts[2], "DOUBLE?");
            EXPECT_EQ(t->State, tsDoubleOffer);
            EXPECT_EQ(t->Win, t->ComboTable[combo].Multiplier);
            EXPECT_EQ(t->TotalHands, 0);
            EXPECT_EQ(t.Enabled(), "00000"
                                   "100"
                                   "01");
        }
    }
}

TEST(Deal, ThirdDealIsOfferedOnlyWhenItCanBePaid) {
    struct Case {
        int credits;
        const char* bets;
        bool offered;
    };
    // The third deal costs the stake a second time, so what is left after the bet must cover it.
    // 20 credits less 10 leave 10, just enough, and 10 less 1 leave 9. 15 less 10 leave only 5,
    // and 1 less 1 leaves nothing.
    for (const Case& c :
         {Case{20, "T", true}, Case{10, "E", true}, Case{15, "T", false}, Case{1, "E", false}}) {
        TablePlay t(c.credits, false, true);
        Bets(t, c.bets);
        RandSeed = SeedOfNothing();
        TablePlay::Click(t->BT_Deal);
        t.HoldAll();
        TablePlay::Click(t->BT_Deal);
        if (c.offered) {
            EXPECT_EQ(t->LedTexts[2], "HOLD AGAIN?") << c.credits;
            EXPECT_EQ(t->State, tsHoldAgain);
            EXPECT_EQ(t.Enabled(), "11111"
                                   "100"
                                   "01");
            // The hand is still open, so its combination is not counted yet and the holds stay as
            // they were set.
            EXPECT_EQ(t->ComboTable[Nothing].HitCount, 0);
            EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{true, true, true, true, true}));
        } else {
            // Only the offer is ruled out, because the two cases end differently: one still has 5
            // credits, the other has none and the game is over.
            EXPECT_NE(t->LedTexts[2], "HOLD AGAIN?") << c.credits;
            EXPECT_EQ(t->ComboTable[Nothing].HitCount, 1);
        }
    }
}

TEST(Deal, ThirdDealPaysTheStakeAgainAndCountsTheHandOnce) {
    TablePlay t(30, false, true);
    TablePlay::Click(t->BT_Bet10);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == TwoPair; });
    TablePlay::Click(t->BT_Deal);
    const Hand dealt = t->Cards;
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    EXPECT_EQ(t->Credits, 20);
    // The holds from the second deal are still set, so the same two pair comes through. The
    // credits go from 30 to 20 with the bet and to 10 with this deal. The stake stays 10, and the
    // win is 10 times 2, not reckoned on both payments.
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->Credits, 10);
    EXPECT_EQ(t->LAB_Credits->text(), "00000010");
    EXPECT_EQ(t->Cards, dealt);
    EXPECT_EQ(t->LedTexts[0], "Two pair");
    EXPECT_EQ(t->LedTexts[1], "WIN $000020");
    EXPECT_EQ(t->LedTexts[2], "DOUBLE?");
    EXPECT_EQ(t->ComboTable[TwoPair].HitCount, 1);
    EXPECT_EQ(t->Stake, 10);
    EXPECT_EQ(t->Win, 20);
}

TEST(Deal, ThirdDealDrawsFromWhatTheHandLeft) {
    TablePlay t(30, true, true);
    TablePlay::Click(t->BT_Bet);
    RandSeed = 99;
    TablePlay::Click(t->BT_Deal);
    std::set<CardCode> seen(t->Cards.begin(), t->Cards.end());
    // Nothing is held, so each deal replaces all five cards. Three deals have to bring 15
    // different ones.
    TablePlay::Click(t->BT_Deal);
    for (CardCode card : t->Cards)
        EXPECT_TRUE(seen.insert(card).second) << "dealt twice: " << card;
    ASSERT_EQ(t->State, tsHoldAgain);
    TablePlay::Click(t->BT_Deal);
    for (CardCode card : t->Cards)
        EXPECT_TRUE(seen.insert(card).second) << "dealt twice: " << card;
    EXPECT_EQ(seen.size(), 15u);
}

TEST(Deal, LosingWithNoCreditsLeftEndsTheGame) {
    // The only credit goes into the bet, so the loss leaves nothing to play with. The hand is
    // still counted, and New is the one button left on.
    TablePlay t(1);
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedOfNothing();
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->LedTexts[2], "GAME OVER");
    EXPECT_EQ(t->State, tsGameOver);
    EXPECT_EQ(t->TotalHands, 1);
    EXPECT_EQ(t->ComboTable[Nothing].HitCount, 1);
    EXPECT_EQ(t.Enabled(), "00000"
                           "000"
                           "10");
}

TEST(Deal, TheStripShowsTheDealtCards) {
    TablePlay t(10);
    t.LoadDisplay();
    TablePlay::Click(t->BT_Bet);
    RandSeed = 2024;
    TablePlay::Click(t->BT_Deal);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(t.Slot(slot), t.Picture(t->Cards[slot])) << slot;
    // A copy from before the second deal, to show that the held card's picture does not change.
    const QImage held = t.Slot(2);
    t.Hold(2);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t.Slot(2), held);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(t.Slot(slot), t.Picture(t->Cards[slot])) << slot;
    // Makes sure that the strip shows a face and that the matches above were not all card backs.
    EXPECT_NE(t.Slot(0), t.Picture(CardBack));
}
