/*
 * Checks that doubling ends where the credits plus the doubled win would pass the largest 32-bit
 * signed number. Each test starts with credits close to Max, chosen so that the limit falls on a
 * known round. DealWin makes the first win, DoubleOnce doubles it, and the tests read the status
 * line, the Deal button and the credits.
 */
#include "tests/support/table_play.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Doubles the win on the table once with a won pick (a 2 against an ace in slot 1).
void DoubleOnce(const TablePlay& t) {
    RandSeed = SeedFor([](const Hand& h) { return RankOf(h[0]) == 1 && RankOf(h[1]) == 0; });
    TablePlay::Click(t->BT_Deal);
    t.Hold(1);
}

} // namespace

TEST(MoneyLimits, DoublingStopsWhereTheDoubledWinCouldNotBeCredited) {
    // After the stake of 20 is paid, credits + 2 x 640 is exactly the largest amount.
    TablePlay t(Max - 1280 + 20);
    DealWin(t, 20, TwoPair);
    ASSERT_EQ(t->Win, 40);
    // Four rounds take the win from 40 through 80, 160 and 320 to 640. Its double, 1280, still
    // just fits.
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(t->BT_Deal->isEnabled()) << t->Win;
        DoubleOnce(t);
    }
    ASSERT_EQ(t->Win, 640);
    EXPECT_EQ(t->LedTexts[2], "DOUBLE AGAIN?");
    DoubleOnce(t);
    ASSERT_EQ(t->Win, 1280);
    EXPECT_EQ(t->LedTexts[1], "WIN $001280");
    EXPECT_EQ(t->LedTexts[2], "MAX WIN REACHED");
    EXPECT_EQ(t.Enabled(), "00000"
                           "000"
                           "01");
    // The key finds its button disabled, so the offer stays as it is.
    t.Key('d');
    EXPECT_EQ(t->State, tsDoubleOffer);
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->Credits, Max);
    EXPECT_EQ(t->LAB_Credits->text(), "2147483647");
    EXPECT_EQ(t->HighScore, Max);
    EXPECT_EQ(t->State, tsBetting);
    EXPECT_EQ(t.Enabled(), "00000"
                           "000"
                           "00");
}

TEST(MoneyLimits, AFirstWinTooLargeToDoubleIsOnlyCollected) {
    // The stake leaves Max - 1000. A doubled win of 1200 would pass the limit, while the 600
    // itself fits and leaves Max - 400.
    TablePlay t(Max - 980);
    DealWin(t, 20, FourOfAKind); // 20 x 30
    ASSERT_EQ(t->Win, 600);
    EXPECT_EQ(t->LedTexts[2], "MAX WIN REACHED");
    EXPECT_FALSE(t->BT_Deal->isEnabled());
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->Credits, Max - 400);
}

TEST(MoneyLimits, HalfAWinThatWasTooLargeMayBeDoubledAgain) {
    // One credit more than in the first test: after the stake the table holds Max - 1279, and a
    // win of 1280 would be one too many.
    TablePlay t(Max - 1279 + 20, false, false, true);
    DealWin(t, 20, TwoPair);
    for (int round = 0; round < 4; ++round)
        DoubleOnce(t);
    ASSERT_EQ(t->Win, 640);
    EXPECT_EQ(t->LedTexts[2], "MAX WIN REACHED");
    EXPECT_FALSE(t->BT_Deal->isEnabled());
    // With partial doubling on, 320 is collected and 320 stays. The credits are then Max - 959, so
    // a doubled 640 fits again.
    TablePlay::Click(t->BT_Collect);
    EXPECT_EQ(t->Win, 320);
    EXPECT_EQ(t->LedTexts[2], "DOUBLE?");
    EXPECT_TRUE(t->BT_Deal->isEnabled());
}
