/*
 * Wins a hand with a known combination, then doubles it: Deal lays out a row with the computer's
 * card in slot 0, and holding one of the other slots picks the player's card. The row is fixed by
 * setting the random seed after the win and before the click on Deal, so each comparison can be
 * forced. The tests follow the win, the texts and the state through a gain, a tie and a loss, and
 * check that credits and hit counts are left alone.
 */
#include "tests/support/table_play.h"

#include <gtest/gtest.h>

namespace {

// Ranks count from zero with the ace first, although in doubling the ace beats the king.
constexpr int Ace = 0, Two = 1, King = 12;

// A seed whose doubling row has the computer's card `computer` and `player` at slot.
std::uint32_t SeedForDouble(const std::function<bool(CardCode)>& computer, int slot,
                            const std::function<bool(CardCode)>& player, std::int16_t deck) {
    // The deck size must be that of the table under test, since a seed found for another size need
    // not deal the same row there.
    return SeedFor([&](const Hand& h) { return computer(h[0]) && player(h[slot]); }, deck);
}

std::function<bool(CardCode)> Rank(int rank) {
    // The joker is excluded before its rank is asked for, so it never passes as an ordinary card.
    return [rank](CardCode c) { return c < JokerCode && RankOf(c) == rank; };
}

bool Joker(CardCode c) {
    return c == JokerCode;
}

} // namespace

TEST(Doubling, DealsTheComputersCardUpAndFourDown) {
    TablePlay t(30);
    DealWin(t, 2, JacksOrBetter);
    ASSERT_EQ(t->State, tsDoubleOffer);
    RandSeed = 4242;
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t->Cards, DealFrom(4242, 52));
    // A true flag keeps its slot from being turned, so only the computer's card is shown while the
    // other four stay down.
    EXPECT_EQ(t->KeepFlags, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(t->LedTexts[0], "TRY TO BEAT");
    EXPECT_EQ(t->LedTexts[1], "COMPUTER");
    EXPECT_EQ(t->LedTexts[2], "PICK A CARD");
    EXPECT_EQ(t->State, tsPickCard);
    EXPECT_EQ(t.Enabled(), "01111"
                           "000"
                           "00");
    EXPECT_EQ(t->Credits, 28) << "doubling never touches the credits";
}

TEST(Doubling, ComparesThePickedCardWithTheComputersCard) {
    struct Case {
        const char* what;
        bool jokers;
        std::function<bool(CardCode)> computer, player;
        int slot;
        const char* top;
        int win;
    };
    // Twos are left out because a 2 against a 2 is a tie, and the joker because this case plays
    // without it.
    const auto any = [](CardCode c) { return c < JokerCode && RankOf(c) != Two; };
    const Case cases[] = {
        {"ace beats king", false, Rank(King), Rank(Ace), 2, "YOU'VE DOUBLED", 4},
        {"king loses to ace", false, Rank(Ace), Rank(King), 4, "COMPUTER", 0},
        {"ace and joker are equal", true, Joker, Rank(Ace), 1, "EQUAL!", 2},
        {"joker and ace are equal", true, Rank(Ace), Joker, 3, "EQUAL!", 2},
        {"king and king are equal", false, Rank(King), Rank(King), 1, "EQUAL!", 2},
        {"a picked 2 loses to any other card", false, any, Rank(Two), 4, "COMPUTER", 0},
        {"a picked 2 is equal to a 2", false, Rank(Two), Rank(Two), 2, "EQUAL!", 2},
    };
    for (const Case& c : cases) {
        TablePlay t(30, c.jokers);
        DealWin(t, 2, JacksOrBetter);
        // The starting win is 2, so the table's last column reads as doubled to 4, lost to 0 or
        // kept at 2 on a tie.
        ASSERT_EQ(t->Win, 2) << c.what;
        // Read after the win because the hand is counted only when it ends: a loss adds one here,
        // while a gain or a tie leaves it open for another doubling.
        const int handsBefore = t->TotalHands;
        RandSeed = SeedForDouble(c.computer, c.slot, c.player, t->DeckSize);
        TablePlay::Click(t->BT_Deal);
        t.Hold(c.slot);
        EXPECT_EQ(t->LedTexts[0], c.top) << c.what;
        EXPECT_EQ(t->Win, c.win) << c.what;
        EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{})) << c.what;
        EXPECT_EQ(t->Credits, 28) << c.what;
        // The combination was counted when the hand was won; doubling must not count it again.
        EXPECT_EQ(t->ComboTable[JacksOrBetter].HitCount, 1) << c.what;
        if (c.win == 0) {
            EXPECT_EQ(t->LedTexts[1], "BEATS YOU") << c.what;
            EXPECT_EQ(t->LedTexts[2], "YOU LOSE") << c.what;
            EXPECT_EQ(t->State, tsBetting) << c.what;
            EXPECT_EQ(t->TotalHands, handsBefore + 1) << c.what;
            EXPECT_EQ(t.Enabled(), "00000"
                                   "011"
                                   "00")
                << c.what;
        } else {
            EXPECT_EQ(t->LedTexts[1], QString("WIN $%1").arg(c.win, 6, 10, QChar('0'))) << c.what;
            EXPECT_EQ(t->LedTexts[2], "DOUBLE AGAIN?") << c.what;
            EXPECT_EQ(t->State, tsDoubleOffer) << c.what;
            EXPECT_EQ(t->TotalHands, handsBefore) << c.what;
            EXPECT_EQ(t.Enabled(), "00000"
                                   "100"
                                   "01")
                << c.what;
        }
    }
}

TEST(Doubling, FortyDoubledThreeTimesIsThreeHundredAndTwenty) {
    TablePlay t(30);
    DealWin(t, 20, TwoPair);
    ASSERT_EQ(t->Win, 40);
    for (int round = 0; round < 3; ++round) {
        // A new seed is needed for every round because each one deals a fresh row. The ace beats
        // the 2 each time: 40, 80, 160, 320.
        RandSeed = SeedForDouble(Rank(Two), 1, Rank(Ace), 52);
        TablePlay::Click(t->BT_Deal);
        t.Hold(1);
    }
    EXPECT_EQ(t->LedTexts[1], "WIN $000320");
    EXPECT_EQ(t->Win, 320);
}

TEST(Doubling, LossWithNoCreditsEndsTheGame) {
    TablePlay t(20);
    // The stake uses all 20 credits, so losing the doubled win leaves nothing to bet with and ends
    // the game instead of returning to betting.
    DealWin(t, 20, JacksOrBetter);
    ASSERT_EQ(t->Credits, 0);
    RandSeed = SeedForDouble(Rank(Ace), 2, Rank(King), 52);
    TablePlay::Click(t->BT_Deal);
    t.Hold(2);
    EXPECT_EQ(t->LedTexts[2], "GAME OVER");
    EXPECT_EQ(t->State, tsGameOver);
    EXPECT_EQ(t->TotalHands, 1);
    EXPECT_EQ(t->ComboTable[JacksOrBetter].HitCount, 1);
    EXPECT_EQ(t->Win, 0);
    EXPECT_EQ(t->Stake, 0);
    // Only New Game is left enabled.
    EXPECT_EQ(t.Enabled(), "00000"
                           "000"
                           "10");
}

TEST(Doubling, TheComputersCardCannotBePicked) {
    TablePlay t(30);
    DealWin(t, 2, JacksOrBetter);
    TablePlay::Click(t->BT_Deal);
    const Hand row = t->Cards;
    // Slot 0 is tried by button, by key and by key with Alt. Each attempt must leave the row, the
    // flags and the state as they were, still waiting for a pick.
    t.Hold(0);
    t.Key('1');
    t.Key('1', Qt::AltModifier);
    EXPECT_EQ(t->State, tsPickCard);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(t->KeepFlags, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(t->Cards, row);
    EXPECT_EQ(t->LedTexts[2], "PICK A CARD");
}

TEST(Doubling, TheStripShowsTheComputersCardThenTurnsTheRest) {
    TablePlay t(30);
    t.LoadDisplay();
    DealWin(t, 2, JacksOrBetter);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(t.Slot(0), t.Picture(t->Cards[0]));
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_EQ(t.Slot(slot), t.Picture(CardBack)) << slot;
    t.Hold(3);
    // One pick turns every card, not just the chosen one, so the player sees what the others were.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(t.Slot(slot), t.Picture(t->Cards[slot])) << slot;
}
