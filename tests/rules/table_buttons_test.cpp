/*
 * Checks which buttons the table enables for a given state and money, how much a press of a bet
 * button adds, and the limits that keep every sum of credits within 32 bits. Each case builds a
 * TableFigures, passes it to EnabledButtons and compares the result as a short string of button
 * marks. The money tests stand on both sides of each limit, one value that just fits and the next
 * that does not, and ask the button rules as well as the plain limit functions, so the two cannot
 * drift apart.
 */
#include "rules/money_limits.h"
#include "rules/pay_table.h"
#include "rules/table_buttons.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A table of the built-in pay table with the usual stake limits.
TableFigures Table(TableState state, std::int32_t credits, std::int32_t stake = 0,
                   std::int32_t win = 0, std::int32_t spent = 0) {
    // The fixed figures are a highest stake of 20 and a bet step of 10, which the cases below
    // count on.
    return {state, credits, stake, win, spent, 20, 10, TopMultiplier(BuiltInPayTable())};
}

// Hold 1, holds 2-5, Deal, Bet, Bet10, New, Collect: '1' on, '0' off, '-' left as it was.
std::string Shown(const TableButtons& b) {
    std::string s;
    // An empty optional means the state has no say over that button, which differs from switching
    // it off, so it gets a mark of its own.
    for (const std::optional<bool>& on :
         {b.Hold1, b.Holds2To5, b.Deal, b.Bet, b.Bet10, b.NewGame, b.Collect})
        s += on ? (*on ? '1' : '0') : '-';
    return s;
}

} // namespace

TEST(TableButtons, FollowTheStateAndTheMoney) {
    struct Case {
        TableFigures table;
        const char* enabled;
    };
    // In the betting cases the third figure is the stake already placed: Deal needs a stake above
    // 0, and both bet buttons go off once it reaches 20.
    const Case cases[] = {
        {Table(tsGameOver, 0), "0000010"},
        {Table(tsBetting, 10), "0001100"},
        {Table(tsBetting, 5), "0001000"},
        {Table(tsBetting, 5, 10), "0011000"},  // 15 credits after one Bet10
        {Table(tsBetting, 30, 15), "0011100"}, // Bet10 may still add the last 5
        {Table(tsBetting, 30, 20), "0010000"},
        {Table(tsBetting, 0, 5), "0010000"},
        {Table(tsHolding, 10, 10), "11-00-0"},
        {Table(tsHoldAgain, 10, 10, 10), "------1"},
        {Table(tsDoubleOffer, 10, 0, 40), "00100-1"},
        {Table(tsPickCard, 10, 0, 40), "01000-0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(EnabledButtons(c.table)), c.enabled)
            << int{c.table.State} << " credits " << c.table.Credits << " stake " << c.table.Stake;
}

TEST(TableButtons, BetAddsOneOrTheStepUpToTheHighestStake) {
    struct Case {
        bool bet10;
        std::int32_t stake, amount;
    };
    // With a stake of 15 only 5 remain up to 20, so Bet10 adds 5 instead of 10; at 19 it adds 1,
    // the same as Bet.
    const Case cases[] = {{false, 0, 1},  {false, 19, 1}, {true, 0, 10},
                          {true, 10, 10}, {true, 15, 5},  {true, 19, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(BetAmount(c.bet10, c.stake, 20, 10), c.amount) << c.bet10 << ' ' << c.stake;
}

TEST(MoneyLimits, ABetNeedsRoomForItsLargestWin) {
    // The largest win of a stake s is 50 s (royal flush); a bet leaves room for it.
    struct Case {
        std::int32_t credits;
        const char* enabled; // Deal, Bet, Bet10
    };
    // One credit staked from Max - 49 leaves Max - 50, and a win of 50 then reaches Max exactly;
    // from Max - 48 it would pass it. Ten staked from Max - 490 leave Max - 500, with room for
    // 500.
    const Case cases[] = {
        {Max - 49, "010"}, {Max - 48, "000"}, {Max - 490, "011"}, {Max - 489, "010"}, {Max, "000"},
    };
    ASSERT_EQ(TopMultiplier(BuiltInPayTable()), 50);
    for (const Case& c : cases) {
        TableFigures t = Table(tsBetting, c.credits);
        EXPECT_EQ(Shown(EnabledButtons(t)).substr(2, 3), c.enabled) << Max - c.credits;
        // Press Bet, then Bet10, where each is enabled.
        for (const bool bet10 : {false, true}) {
            // Asked again before each press, because the first bet has changed both credits and
            // stake.
            const TableButtons b = EnabledButtons(t);
            if (!*(bet10 ? b.Bet10 : b.Bet))
                continue;
            const std::int32_t amount = BetAmount(bet10, t.Stake, t.MaxBet, t.BetStep);
            t.Credits -= amount;
            t.Stake += amount;
        }
        // Added in 64 bits, so a sum beyond Max fails the test instead of wrapping round.
        EXPECT_LE(std::int64_t{t.Credits} + std::int64_t{t.Stake} * 50, Max);
    }
}

TEST(MoneyLimits, DoublingOnlyWhileTheDoubledWinCouldBeCredited) {
    // Twice 640 is 1280 and fills the room up to Max exactly; twice 641 is 1282, two too many.
    for (const auto& [win, allowed] : {std::pair{640, true}, std::pair{641, false}}) {
        EXPECT_EQ(CanDoubleWin(Max - 1280, win), allowed) << win;
        EXPECT_EQ(EnabledButtons(Table(tsDoubleOffer, Max - 1280, 0, win)).Deal, allowed) << win;
    }
    EXPECT_TRUE(CanDoubleWin(0, Max / 2));
    EXPECT_FALSE(CanDoubleWin(0, Max / 2 + 1));
    // In 32 bits twice Max would wrap to -2 and seem to fit, so this case needs a check that does
    // not overflow.
    EXPECT_FALSE(CanDoubleWin(Max, Max));
}

TEST(MoneyLimits, NewGameOnlyWhileTheCreditsTakenOnCanBeCounted) {
    // The limit lies where ten more credits can still be counted: Max - 10 plus 10 is Max, while
    // Max - 9 plus 10 is one beyond it.
    for (const auto& [spent, allowed] : {std::pair{Max - 10, true}, std::pair{Max - 9, false}}) {
        EXPECT_EQ(CanStartGame(spent), allowed) << spent;
        EXPECT_EQ(EnabledButtons(Table(tsGameOver, 0, 0, 0, spent)).NewGame, allowed) << spent;
    }
}
