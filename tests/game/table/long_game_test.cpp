/*
 * PlayLongGame plays hand after hand: it starts a new game when the last one is over, bets a
 * random stake, holds by HoldRule, then doubles or collects until no win is left. Account books
 * each payment beside the click that causes it, and its balance must equal the table's credits
 * after each hand. The cards come from RandSeed and the player's choices from a generator of their
 * own, both with fixed seeds, so a failing hand comes back in the next run. The three tests differ
 * only in the rules switched on.
 */
#include "tests/support/table_play.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

// Thousands of hands through the real buttons, each checked against an account kept by
// the test from the rules alone: any step that creates or loses money shows up.

namespace {

// Doubling value from the card code, written out here rather than taken from the game.
int PickValue(CardCode c) {
    // A joker counts as much as an ace. For other cards the remainder by 13 is the rank with the
    // ace at 0, so a 2 gives 1, a king 12 and an ace 13.
    if (c >= JokerCode)
        return 13;
    return c % 13 == 0 ? 13 : c % 13;
}

// Holds pairs and better, jokers and high cards; a made straight or better is held whole.
std::array<bool, 5> HoldRule(const Hand& cards) {
    std::array<bool, 5> hold{};
    if (EvaluateHand(cards) >= Straight) {
        hold.fill(true);
        return hold;
    }
    // Jokers stay out of the counts, since the remainder of their codes would add them to the rank
    // of an ordinary card.
    std::array<int, 13> count{};
    for (CardCode c : cards)
        if (c < JokerCode)
            ++count[c % 13];
    bool paired = false;
    for (int slot = 0; slot < 5; ++slot) {
        const CardCode c = cards[slot];
        hold[slot] = c >= JokerCode || count[c % 13] >= 2;
        paired = paired || (c < JokerCode && count[c % 13] >= 2);
    }
    // Only a hand without a natural pair keeps its high cards: remainder 0 is the ace, and 10 to
    // 12 are jack, queen and king.
    if (!paired)
        for (int slot = 0; slot < 5; ++slot)
            hold[slot] = hold[slot] || cards[slot] % 13 == 0 || cards[slot] % 13 >= 10;
    return hold;
}

// Held is what the table should show: after 10 credits taken on, 3 paid and 6 collected it gives
// 13.
struct Account {
    std::int64_t takenOn = 0, paid = 0, collected = 0;
    std::int64_t Held() const { return takenOn - paid + collected; }
};

void PlayLongGame(bool jokers, bool threeDeals, bool partial, int hands) {
    // The table starts with no credits, so the first turn of the loop already presses New and
    // books its ten credits.
    TablePlay t(0, jokers, threeDeals, partial);
    RandSeed = 20240607;
    std::mt19937 choose(7);
    Account account;
    std::array<int, 10> hits{};
    for (int played = 0; played < hands; ++played) {
        if (t->State == tsGameOver) {
            TablePlay::Click(t->BT_NewGame);
            account.takenOn += 10;
        }
        ASSERT_EQ(t->State, tsBetting);

        const int target = 1 + static_cast<int>(choose() % 20);
        // The stake may stay below the target, because Bet is disabled once the credits run out.
        while (t->Stake < target && t->BT_Bet->isEnabled()) {
            if (target - t->Stake >= 10 && t->BT_Bet10->isEnabled()) {
                // The amount is booked before the click, as the click changes Stake.
                account.paid += std::min(10, 20 - t->Stake);
                TablePlay::Click(t->BT_Bet10);
            } else {
                account.paid += 1;
                TablePlay::Click(t->BT_Bet);
            }
        }
        const int stake = t->Stake;
        ASSERT_GT(stake, 0);
        TablePlay::Click(t->BT_Deal);
        // The set gathers the cards of all deals of this hand, so a replacement that was already
        // dealt or thrown away fails the insert below.
        std::set<CardCode> seen(t->Cards.begin(), t->Cards.end());
        ASSERT_EQ(seen.size(), 5u);

        while (t->State == tsHolding || t->State == tsHoldAgain) {
            // In about a third of the cases the player stops here without paying for a third deal,
            // and the cards on the table decide the win.
            if (t->State == tsHoldAgain && choose() % 3 == 0) {
                TablePlay::Click(t->BT_Collect);
                break;
            }
            // Holds last from one deal to the next and a press toggles them, so only the slots
            // that differ are pressed.
            const std::array<bool, 5> wanted = HoldRule(t->Cards);
            for (int slot = 0; slot < 5; ++slot)
                if (t->HoldFlags[slot] != wanted[slot])
                    t.Hold(slot);
            // The third deal costs the stake a second time.
            if (t->State == tsHoldAgain)
                account.paid += stake;
            const Hand before = t->Cards;
            TablePlay::Click(t->BT_Deal);
            for (int slot = 0; slot < 5; ++slot) {
                if (wanted[slot])
                    ASSERT_EQ(t->Cards[slot], before[slot]);
                else
                    ASSERT_TRUE(seen.insert(t->Cards[slot]).second) << "dealt twice";
            }
        }

        const int combo = EvaluateHand(t->Cards);
        ++hits[combo];
        std::int64_t win = std::int64_t{stake} * BuiltInPayTable()[combo].Multiplier;
        ASSERT_EQ(t->Win, win);
        while (win > 0) {
            ASSERT_EQ(t->State, tsDoubleOffer);
            // Only wins below 200 are doubled, so no doubling leads past 398.
            if (win < 200 && choose() % 2 == 0) {
                TablePlay::Click(t->BT_Deal);
                // Slot 0 is the computer's card, so the pick is one of slots 1 to 4.
                const int slot = 1 + static_cast<int>(choose() % 4);
                t.Hold(slot);
                const int computer = PickValue(t->Cards[0]);
                const int player = PickValue(t->Cards[slot]);
                // A tie leaves the win as it was.
                win = player < computer ? 0 : player > computer ? 2 * win : win;
            } else {
                // Partial collecting takes half, rounded up, so the loop comes to an end: a win of
                // 5 is collected as 3, 1 and 1.
                const std::int64_t amount = partial ? (win + 1) / 2 : win;
                TablePlay::Click(t->BT_Collect);
                account.collected += amount;
                win -= amount;
            }
            ASSERT_EQ(t->Win, win);
        }
        ASSERT_TRUE(t->State == tsBetting || t->State == tsGameOver);
        ASSERT_EQ(t->Credits, account.Held()) << "hand " << played;
        ASSERT_EQ(t->TotalHands, played + 1);
    }
    // Fifty credits stand for five presses of New.
    EXPECT_GE(account.takenOn, 50) << "the games should end and start again";
    EXPECT_EQ(t->CreditsSpent, account.takenOn);
    EXPECT_EQ(t->LAB_Credits->text(), QString("%1").arg(account.Held(), 8, 10, QChar('0')));
    int counted = 0;
    for (int combo = 0; combo < 10; ++combo) {
        EXPECT_EQ(t->ComboTable[combo].HitCount, hits[combo]) << combo;
        counted += t->ComboTable[combo].HitCount;
    }
    EXPECT_EQ(counted, hands);
    EXPECT_GE(t->HighScore, t->Credits);
}

} // namespace

TEST(LongGame, TwoDealsBalance) {
    PlayLongGame(false, false, false, 4000);
}

TEST(LongGame, JokersAndThreeDealsBalance) {
    PlayLongGame(true, true, false, 4000);
}

TEST(LongGame, PartialDoublingWithThreeDealsBalances) {
    PlayLongGame(false, true, true, 4000);
}
