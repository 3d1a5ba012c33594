// What leaving does to the hand in play: only the credits outlast the program. A stake in play
// and a win on the table are lost, and nothing of the hand is counted that its end would count;
// whichever way the game ends, the record holds that, and Quit's question says what is lost.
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

class LeavingMoney : public GameFolder {};

// Each click stakes one credit, so the credits on the table must cover the stake.
void Bet(TFM_Main& t, int stake) {
    for (int i = 0; i < stake; ++i)
        TablePlay::Click(t.BT_Bet);
}

void BetAndDeal(TFM_Main& t, HandClass wanted, int stake) {
    Bet(t, stake);
    // The seed is set just before the deal that uses it, so nothing else can draw from it in
    // between. The deck's size goes along because the same seed deals other cards from a deck with
    // jokers.
    RandSeed = SeedFor([wanted](const Hand& h) { return EvaluateHand(h) == wanted; }, t.DeckSize);
    TablePlay::Click(t.BT_Deal);
}

// A first deal of the class wanted, all five cards held for the next deal.
void DealAndHoldAll(TFM_Main& t, HandClass wanted, int stake) {
    BetAndDeal(t, wanted, stake);
    // With all five held the next deal replaces no card, so the class of the first deal is also
    // that of the second. The two-deal game is then settled, while the three-deal game stops at
    // HOLD AGAIN?.
    for (QPushButton* hold : t.HoldButtons)
        TablePlay::Click(hold);
    TablePlay::Click(t.BT_Deal);
}

// The doubling row's card for the computer a two, the second card an ace: picking it wins.
void DoubleAndWin(TFM_Main& t) {
    // Rank 0 is the ace and rank 1 the two. Jokers are ruled out by their codes before the rank is
    // looked at.
    RandSeed = SeedFor(
        [](const Hand& h) {
            return h[0] < JokerCode && RankOf(h[0]) == 1 && h[1] < JokerCode && RankOf(h[1]) == 0;
        },
        t.DeckSize);
    // On the offer to double, the Deal button accepts and lays out the row; the second hold button
    // then picks the second card.
    TablePlay::Click(t.BT_Deal);
    TablePlay::Click(t.BT_H2);
}

// A way of leaving the game. Where Asks is false the program must close without any question, as
// nobody may be there to answer.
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
         // The event goes to the native window's QWindow rather than to the widget, the path by
         // which a desktop's close request arrives.
         QCoreApplication::sendEvent(t.windowHandle(), &close);
     }},
    {"a signal", false, [](TFM_Main&) { ASSERT_EQ(raise(SIGTERM), 0); }},
    {"a logout", false, [](TFM_Main& t) { t.CloseForShutdown(); }},
};

// The record before the game: a high score below the credits, which the start raises.
const PlayerStats Before{50, 4, 100, 100};

} // namespace

TEST_F(LeavingMoney, EachStateLeftAnyWayKeepsOnlyTheCreditsAndTheQuestionSaysWhatIsLost) {
    // The values are also the indexes of the dialog's option boxes, so they must keep to that
    // order; 0 turns all three off.
    enum Option { Jokers = 1, ThreeDealGame = 2, Partial = 3 };
    struct Case {
        const char* What;
        int Option; // the one option on, or 0
        PlayerStats Start;
        std::function<void(TFM_Main&)> Into;
        TableState State;
        PlayerStats Stored; // HighScore, TotalHands, CreditsSpent, Credits
        int Hit;            // the class counted once, or ComboCount for none
        const char* Loss;   // the question's second line, if anything is lost
    };
    // Before starts with 100 credits and a high score of 50, hence the stored 100 in nearly every
    // case. Hands played and credits spent keep their old 4 and 100, since the hand is never
    // finished. A class is counted only once the hand has reached DOUBLE?, not at HOLD AGAIN?.
    const Case cases[] = {
        {"game over",
         0,
         {120, 9, 40, 0},
         [](TFM_Main&) {},
         tsGameOver,
         {120, 9, 40, 0},
         ComboCount,
         nullptr},
        {"betting, nothing staked",
         0,
         Before,
         [](TFM_Main&) {},
         tsBetting,
         {100, 4, 100, 100},
         ComboCount,
         nullptr},
        {"betting, a stake of 1 before the deal",
         0,
         Before,
         [](TFM_Main& t) { Bet(t, 1); },
         tsBetting,
         {100, 4, 100, 99},
         ComboCount,
         "The stake of 1 credit on this hand is lost."},
        {"the last credit staked",
         0,
         {0, 0, 10, 1},
         [](TFM_Main& t) { Bet(t, 1); },
         tsBetting,
         {1, 0, 10, 0},
         ComboCount,
         "The stake of 1 credit on this hand is lost."},
        {"holding, after a first deal of nothing",
         0,
         Before,
         [](TFM_Main& t) { BetAndDeal(t, Nothing, 5); },
         tsHolding,
         {100, 4, 100, 95},
         ComboCount,
         "The stake of 5 credits on this hand is lost."},
        {"holding, after a first deal that would pay",
         0,
         Before,
         [](TFM_Main& t) { BetAndDeal(t, TwoPair, 5); },
         tsHolding,
         {100, 4, 100, 95},
         ComboCount,
         "The stake of 5 credits on this hand is lost."},
        {"HOLD AGAIN? on nothing",
         ThreeDealGame,
         Before,
         [](TFM_Main& t) { DealAndHoldAll(t, Nothing, 5); },
         tsHoldAgain,
         {100, 4, 100, 95},
         ComboCount,
         "The stake of 5 credits on this hand is lost."},
        {"HOLD AGAIN? on two pair",
         ThreeDealGame,
         Before,
         [](TFM_Main& t) { DealAndHoldAll(t, TwoPair, 5); },
         tsHoldAgain,
         {100, 4, 100, 95},
         ComboCount,
         "The win of 10 credits on the table is lost."},
        {"DOUBLE? with a win of 1",
         0,
         Before,
         [](TFM_Main& t) { DealAndHoldAll(t, JacksOrBetter, 1); },
         tsDoubleOffer,
         {100, 4, 100, 99},
         JacksOrBetter,
         "The win of 1 credit on the table is lost."},
        {"DOUBLE? after the third deal",
         ThreeDealGame,
         Before,
         [](TFM_Main& t) {
             // The third deal costs the stake again, 100 - 5 - 5 = 90, while two pair still pays 2
             // for 1 on 5 credits, a win of 10.
             DealAndHoldAll(t, TwoPair, 5);
             TablePlay::Click(t.BT_Deal);
         },
         tsDoubleOffer,
         {100, 4, 100, 90},
         TwoPair,
         "The win of 10 credits on the table is lost."},
        {"the doubling card not picked yet",
         0,
         Before,
         [](TFM_Main& t) {
             // The extra click accepts the doubling but picks no card, so the win at risk is still
             // the 10 of the two pair.
             DealAndHoldAll(t, TwoPair, 5);
             TablePlay::Click(t.BT_Deal);
         },
         tsPickCard,
         {100, 4, 100, 95},
         TwoPair,
         "The win of 10 credits on the table is lost."},
        {"DOUBLE AGAIN? with 20 won",
         0,
         Before,
         [](TFM_Main& t) {
             // One doubling won turns 10 into 20, all of it still on the table, so the credits
             // stay at 95.
             DealAndHoldAll(t, TwoPair, 5);
             DoubleAndWin(t);
             ASSERT_EQ(t.LedTexts[2], "DOUBLE AGAIN?");
         },
         tsDoubleOffer,
         {100, 4, 100, 95},
         TwoPair,
         "The win of 20 credits on the table is lost."},
        {"half of a flush cashed above the high score, the rest on the table",
         Partial,
         Before,
         [](TFM_Main& t) {
             // The flush wins 35. Collecting half pays out 18 and leaves 17, so the credits are 95
             // + 18 = 113. The stored high score stays at 100 although the credits have passed it.
             DealAndHoldAll(t, Flush, 5);
             TablePlay::Click(t.BT_Collect);
             ASSERT_EQ(t.Win, 17);
         },
         tsDoubleOffer,
         {100, 4, 100, 113},
         Flush,
         "The win of 17 credits on the table is lost."},
    };
    for (const Case& c : cases) {
        for (const Way& way : Ways) {
            SCOPED_TRACE(std::string(c.What) + ", left by " + way.What);
            // Each pairing of a state and a way starts from a newly written record, so nothing
            // carries over from the pairing before.
            Fill();
            SavePlayerRecord(Path("Player.ini"), "BOB", BuiltInPayTable(), c.Start);
            auto windows = Start([&c](TFM_Player& dialog) {
                // All three boxes are set, on or off, so an option remembered from an earlier
                // round cannot slip in.
                for (int n = 1; n <= 3; ++n)
                    dialog.OptionBoxes[n]->setChecked(n == c.Option);
                TypeName("bob")(dialog);
            });
            TFM_Main& table = windows->FM_Main;
            table.XDelayFlag = false;
            c.Into(table);
            ASSERT_EQ(table.State, c.State);
            const QString question = c.Loss == nullptr ? QStringLiteral("Quit Lunvex?")
                                                       : QStringLiteral("Quit Lunvex?\n") + c.Loss;
            // The button offered by default is the harmless one: OK when nothing is at stake,
            // Cancel when the hand would be lost.
            const MessageResult safe =
                c.Loss == nullptr ? MessageResult::Ok : MessageResult::Cancel;
            if (way.Asks) {
                // Cancel leaves the hand as it was.
                MessageLog log(MessageResult::Cancel);
                way.Leave(table);
                // The question may come up only after Leave has returned, so the events are run
                // until it is logged.
                ASSERT_TRUE(QTest::qWaitFor([&] { return log.Messages.size() == 1; }));
                EXPECT_EQ(log.Messages[0].Text, question);
                EXPECT_TRUE(table.isVisible());
                EXPECT_EQ(table.State, c.State);
            }

            MessageLog log(MessageResult::Ok);
            way.Leave(table);
            // A signal or a close request may take effect later, through the event loop, so the
            // window's closing is waited for before the record is read.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
            if (way.Asks) {
                ASSERT_EQ(log.Messages.size(), 1);
                EXPECT_EQ(log.Messages[0].Text, question);
                EXPECT_EQ(log.Messages[0].Default, safe);
            } else {
                EXPECT_TRUE(log.Messages.isEmpty());
            }

            ::ComboTable combos = BuiltInPayTable();
            PlayerStats stats{};
            LoadPlayerRecord(Path("Player.ini"), "BOB", combos, stats);
            EXPECT_EQ(stats, c.Stored);
            // HitCount is compared for every class, so a count added to the wrong class fails too.
            // ComboCount equals no index and therefore expects zero everywhere.
            for (int n = 0; n < ComboCount; ++n)
                EXPECT_EQ(combos[n].HitCount, n == c.Hit ? 1 : 0) << "hits of class " << n;
        }
    }
}
