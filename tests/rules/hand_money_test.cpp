/*
 * Pins the small rules that settle a hand's money: how much of a win is cashed, whether a third
 * deal follows, who wins a card pick, and how the credits and counters end up. The functions are
 * called directly with values at the edges of their ranges, so no running game is needed.
 */
#include "rules/hand_money.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A card of rank (0 ace .. 12 king) in suit.
constexpr CardCode Card(int rank, int suit = 0) {
    return static_cast<CardCode>(suit * 13 + rank);
}

} // namespace

TEST(CollectAmount, CashesTheWholeWinOrHalfRoundedUp) {
    EXPECT_EQ(CollectAmount(75, false), 75);
    EXPECT_EQ(CollectAmount(1, true), 1);
    std::vector<std::int32_t> cashed;
    // Half rounded up takes at least 1 from any win, so the loop ends: 75 gives 38, the remaining
    // 37 gives 19, and a last 1 is cashed whole. Rounded down, a win of 1 would never shrink.
    for (std::int32_t win = 75; win > 0;) {
        cashed.push_back(CollectAmount(win, true));
        win -= cashed.back();
    }
    EXPECT_EQ(cashed, (std::vector<std::int32_t>{38, 19, 9, 5, 2, 1, 1}));
}

TEST(ThirdDealFollows, OnlyWithThreeDealsAndTheStakeCoveredAgain) {
    struct Case {
        std::uint8_t numDeals;
        std::int32_t credits, stake;
        bool follows;
    };
    const Case cases[] = {
        {3, 10, 5, true}, {3, 5, 5, true}, {3, 4, 5, false}, {3, 0, 1, false},
        {2, 10, 5, false}, {2, 5, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThirdDealFollows(c.numDeals, c.credits, c.stake), c.follows)
            << int(c.numDeals) << " deals, " << c.credits << " credits, stake " << c.stake;
}

TEST(ComparePick, RanksTwoLowAceAndJokerHighSuitsIgnored) {
    struct Case {
        CardCode computer, picked;
        PickResult result;
    };
    // The result is told from the side of the picked card: Higher means that the pick beats the
    // computer's card.
    const Case cases[] = {
        {Card(12), Card(0, 1), PickResult::Higher}, // ace beats king
        {JokerCode, Card(0), PickResult::Equal},    // ace and joker are equal
        {Card(12, 0), Card(12, 3), PickResult::Equal},
        {Card(1, 2), Card(1, 0), PickResult::Equal}, // two against two
        {Card(9), Card(10, 1), PickResult::Higher},
        {Card(10), Card(9, 1), PickResult::Lower},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComparePick(c.computer, c.picked), c.result) << c.computer << ' ' << c.picked;
    // A picked 2 loses against every other card.
    for (CardCode computer = 0; computer <= JokerCode; ++computer) {
        // Rank 1 is the two; those four cards would tie with the pick and are left out.
        if (computer % 13 != 1) {
            EXPECT_EQ(ComparePick(computer, Card(1, 3)), PickResult::Lower) << computer;
        }
    }
}

TEST(HandEnd, NoCreditsEndTheGame) {
    EXPECT_EQ(StateForCredits(0), tsGameOver);
    EXPECT_EQ(StateForCredits(1), tsBetting);
    EXPECT_EQ(StateForCredits(std::numeric_limits<std::int32_t>::max()), tsBetting);
}

TEST(HandEnd, CountsStopAtTheirLargestValue) {
    // The braces choose the 16-bit or the 32-bit counter. At the top value the count stays put,
    // since one more would not fit the type.
    EXPECT_EQ(CountOne(std::int16_t{0}), 1);
    EXPECT_EQ(CountOne(std::int16_t{32766}), 32767);
    EXPECT_EQ(CountOne(std::int16_t{32767}), 32767);
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(CountOne(Max - 1), Max);
    EXPECT_EQ(CountOne(Max), Max);
}
