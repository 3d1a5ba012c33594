// What leaving does to the money on the table: a win goes into the credits as Collect takes it,
// a stake bet before the deal goes back, a stake whose cards are dealt is lost; whichever way
// the game ends, the record holds that.
#include "game/records/player_record.h"
#include "rules/evaluator.h"
#include "rules/hand_class.h"
#include "rules/pay_table.h"
#include "rules/random.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QWindow>

#include <csignal>

namespace {

// Seven situations are crossed with four ways of leaving, and each pair plays its own game. The
// test writes a record of 100 credits, starts the game from it, lets the case bring the table into
// its state, leaves, and then loads the record again from Player.ini. What counts is that file,
// not the table's memory. The quit question is checked on the way: it must come for the two ways
// that ask and stay away for the other two.
class LeavingMoney : public GameFolder {};

void BetAndDeal(TFM_Main& t, HandClass wanted, int stake) {
    for (int i = 0; i < stake; ++i)
        TablePlay::Click(t.BT_Bet);
    // The seed is set right before the Deal click, after the bets, and is searched with the
    // table's own deck size, so that the hand found is the hand dealt.
    RandSeed = SeedFor([wanted](const Hand& h) { return EvaluateHand(h) == wanted; }, t.DeckSize);
    TablePlay::Click(t.BT_Deal);
}

// Stake 5 on two pair, all five cards held: a win of 10 on the table.
void WinTen(TFM_Main& t) {
    BetAndDeal(t, TwoPair, 5);
    // With all five cards held the second Deal replaces none, so the two pair dealt is the hand
    // paid.
    for (QPushButton* hold : t.HoldButtons)
        TablePlay::Click(hold);
    TablePlay::Click(t.BT_Deal);
}

struct Way {
    const char* What;
    bool Asks; // the player is asked, and answers OK
    std::function<void(TFM_Main&)> Leave;
};

const Way Ways[] = {
    {"Quit", true, [](TFM_Main& t) { TablePlay::Click(t.BT_Quit); }},
    {"the desktop's close", true,
     [](TFM_Main& t) {
         QCloseEvent close;
         QCoreApplication::sendEvent(t.windowHandle(), &close);
     }},
    {"a signal", false, [](TFM_Main&) { ASSERT_EQ(raise(SIGTERM), 0); }},
    {"a logout", false, [](TFM_Main& t) { t.CloseForShutdown(); }},
};

} // namespace

TEST_F(LeavingMoney, EachWayOfLeavingStoresWhatTheTablePromises) {
    struct Case {
        const char* What;
        std::array<bool, 4> Options; // index 1..3: jokers, three deals, partial doubling
        std::function<void(TFM_Main&)> Into;
        TableState State;
        std::int32_t Credits, HighScore, TotalHands;
        const char* StakeLine; // what the question adds, if anything
    };
    // Credits start at 100. A win gives 100 - 5 + 10 = 105 and lifts the high score with it; a
    // stake returned gives 100 - 5 + 5 = 100; a lost stake of 5 leaves 95 while the high score
    // stays 100. Only a finished hand adds to TotalHands.
    const Case cases[] = {
        {"a win at DOUBLE?", {}, WinTen, tsDoubleOffer, 105, 105, 1, nullptr},
        {"half a win cashed, the rest on the table",
         {false, false, false, true},
         [](TFM_Main& t) {
             // Collect takes 5 of the 10 and leaves 5, so leaving must add just the rest: 95 + 5 +
             // 5 = 105.
             WinTen(t);
             TablePlay::Click(t.BT_Collect);
             ASSERT_EQ(t.Win, 5);
         },
         tsDoubleOffer,
         105,
         105,
         1,
         nullptr},
        {"the doubling card not picked yet",
         {},
         [](TFM_Main& t) {
             WinTen(t);
             TablePlay::Click(t.BT_Deal);
         },
         tsPickCard,
         105,
         105,
         1,
         nullptr},
        {"a win at HOLD AGAIN?",
         {false, false, true, false},
         [](TFM_Main& t) {
             // The same clicks as WinTen, but with option 2 on they end at tsHoldAgain instead of
             // tsDoubleOffer.
             BetAndDeal(t, TwoPair, 5);
             for (QPushButton* hold : t.HoldButtons)
                 TablePlay::Click(hold);
             TablePlay::Click(t.BT_Deal);
         },
         tsHoldAgain,
         105,
         105,
         1,
         nullptr},
        {"a stake bet before the deal",
         {},
         [](TFM_Main& t) {
             for (int i = 0; i < 5; ++i)
                 TablePlay::Click(t.BT_Bet);
         },
         tsBetting,
         100,
         100,
         0,
         nullptr},
        {"a hand in play",
         {},
         [](TFM_Main& t) { BetAndDeal(t, Nothing, 5); },
         tsHolding,
         95,
         100,
         0,
         "The stake of 5 credits on this hand is lost."},
        {"a hand in play on a stake of 1",
         {},
         [](TFM_Main& t) { BetAndDeal(t, Nothing, 1); },
         tsHolding,
         99,
         100,
         0,
         "The stake of 1 credit on this hand is lost."},
    };
    for (const Case& c : cases) {
        for (const Way& way : Ways) {
            SCOPED_TRACE(std::string(c.What) + ", left by " + way.What);
            Fill();
            SavePlayerRecord(Path("Player.ini"), "BOB", BuiltInPayTable(),
                             PlayerStats{100, 0, 100, 100});
            auto windows = Start([&c](TFM_Player& dialog) {
                for (int n = 1; n <= 3; ++n)
                    dialog.OptionBoxes[n]->setChecked(c.Options[n]);
                TypeName("bob")(dialog);
            });
            TFM_Main& table = windows->FM_Main;
            table.XDelayFlag = false;
            c.Into(table);
            ASSERT_EQ(table.State, c.State);
            // Read before leaving, so that any difference found in the file comes from the leaving
            // itself.
            const std::int32_t hits = table.ComboTable[TwoPair].HitCount;

            MessageLog log(MessageResult::Ok);
            way.Leave(table);
            // The close may come later from the event loop, as after raise(), so this runs events
            // until the table is hidden.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
            if (way.Asks) {
                ASSERT_EQ(log.Messages.size(), 1);
                const MessageRequest& question = log.Messages[0];
                EXPECT_EQ(question.Text, c.StakeLine == nullptr
                                             ? QStringLiteral("Quit Lunvex?")
                                             : QStringLiteral("Quit Lunvex?\n") + c.StakeLine);
                // When a stake would be lost the default is Cancel, so a hasty Enter keeps the
                // hand.
                EXPECT_EQ(question.Default,
                          c.StakeLine == nullptr ? MessageResult::Ok : MessageResult::Cancel);
            } else {
                EXPECT_TRUE(log.Messages.isEmpty());
            }

            ::ComboTable combos = BuiltInPayTable();
            PlayerStats stats{};
            LoadPlayerRecord(Path("Player.ini"), "BOB", combos, stats);
            EXPECT_EQ(stats, (PlayerStats{c.HighScore, c.TotalHands, 100, c.Credits}));
            // A hand ended at HOLD AGAIN? is counted as Collect counts it.
            EXPECT_EQ(combos[TwoPair].HitCount, hits + (c.State == tsHoldAgain ? 1 : 0));
        }
    }
}
