/*
 * Drives a real table window through clicks and key presses and checks the hold advice that the A
 * key writes on LedTexts[2]. DealFrom brings a TablePlay to tsHolding from a chosen RandSeed, so
 * the cards are known or at least repeatable. The tests keep the line's text from before the key
 * press and compare it with the text after the advice ends. They cover a second press of A, any
 * other button or key, and the states in which A must do nothing.
 */
#include "platform/input_block.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_closer.h"
#include "tests/support/table_play.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A fresh bet of one and a first deal from the given seed: the table is in tsHolding.
void DealFrom(const TablePlay& t, std::uint32_t seed) {
    TablePlay::Click(t->BT_Bet);
    RandSeed = seed;
    TablePlay::Click(t->BT_Deal);
    // A failed ASSERT leaves only this helper and the calling test runs on, so callers that need
    // the state check it again.
    ASSERT_EQ(t->State, tsHolding);
}

TEST(HoldAdvice, ARoyalFlushIsHeldWhole) {
    TablePlay t(30);
    DealFrom(t, SeedFor([](const Hand& h) { return EvaluateHand(h) == RoyalFlush; }));
    const QString before = t->LedTexts[2];
    t.Key('a');
    // The digits are card places counted from 1, while HoldFlags counts from 0.
    EXPECT_EQ(t->LedTexts[2], "HOLD 12345 X50");
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{})) << "advice marks no card";
    EXPECT_EQ(t->State, tsHolding);
    // The second press takes the advice away, and the capital letter counts as the same key.
    t.Key('A', Qt::ShiftModifier);
    EXPECT_EQ(t->LedTexts[2], before);
}

TEST(HoldAdvice, PlayingOnTakesTheAdviceAway) {
    // The third argument turns on three deals, so that Deal leads from tsHolding to tsHoldAgain
    // and not to the end of the hand.
    TablePlay t(30, false, true);
    DealFrom(t, 7);
    const QString before = t->LedTexts[2];
    t.Key('a');
    // Without a changed line here, the equality after the next key would prove nothing.
    ASSERT_NE(t->LedTexts[2], before);
    t.Key('2');
    EXPECT_EQ(t->LedTexts[2], before);
    EXPECT_TRUE(t->HoldFlags[1]);
    t.Key('a');
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);
    EXPECT_EQ(t->LedTexts[2], "HOLD AGAIN?");
    EXPECT_TRUE(t->HoldFlags[1]) << "the second deal kept the hold the player chose";
    // Between the deals there are two kinds of advice, since the player may also stop and collect.
    t.Key('a');
    EXPECT_TRUE(t->LedTexts[2].startsWith("HOLD ") || t->LedTexts[2].startsWith("COLLECT BY "))
        << t->LedTexts[2].toStdString();
    TablePlay::Click(t->BT_Collect);
    EXPECT_NE(t->LedTexts[2], "HOLD AGAIN?");
    EXPECT_FALSE(t->AdviceShown);
}

TEST(HoldAdvice, OnlyWhileCardsCanBeHeld) {
    TablePlay t(30);
    t.Key('a');
    EXPECT_FALSE(t->AdviceShown);
    DealWin(t, 1, TwoPair);
    ASSERT_EQ(t->State, tsDoubleOffer);
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "DOUBLE?");
    // Collecting brings the table back to betting, which DealFrom needs for its first click.
    TablePlay::Click(t->BT_Collect);
    DealFrom(t, 11);
    t->PanelBlock->SetBlocked(true); // as during the pause before a card is shown
    t.Key('a');
    EXPECT_FALSE(t->AdviceShown);
}

TEST(HoldAdvice, FitsTheStatusLineInEveryDeck) {
    // The multiplier has at most three decimals. "HOLD 12345 X" already takes 12 of the 16
    // characters, which leaves four for the number, as in "1.25".
    const QRegularExpression form(QStringLiteral(R"(^HOLD ([1-5]{1,5}|NONE) X\d+(\.\d{1,3})?$)"));
    for (const bool jokers : {false, true}) {
        // A thousand credits outlast the forty bets of one, so no game ends inside the loop.
        TablePlay t(1000, jokers);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            DealFrom(t, seed * 7919);
            t.Key('a');
            const QString text = t->LedTexts[2];
            EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
            EXPECT_LE(text.size(), 16);
            t.Key('a');
            TablePlay::Click(t->BT_Deal);
            // A win must be collected first, or the next DealFrom would not find the table ready
            // for a bet.
            if (t->State == tsDoubleOffer)
                TablePlay::Click(t->BT_Collect);
        }
    }
}

} // namespace

// Every button, key and accelerator runs through the one path that takes the advice away
// first, also those that open a box or the help and leave the hand as it is.
TEST(HoldAdvice, EveryButtonKeyAndAcceleratorTakesItAway) {
    // A member pointer names the button before any table exists, because each trigger below gets a
    // table of its own.
    const auto click = [](QPushButton* TFM_Main::*button) {
        return [button](TablePlay& t) { TablePlay::Click((*t).*button); };
    };
    const auto key = [](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [k, modifiers](TablePlay& t) { QTest::keyClick(t.w.get(), Qt::Key(k), modifiers); };
    };
    const struct {
        const char* What;
        std::function<void(TablePlay&)> Press;
    } triggers[] = {
        {"Info", click(&TFM_Main::BT_Info)},
        {"Stats", click(&TFM_Main::BT_Stats)},
        {"Help", click(&TFM_Main::BT_Help)},
        {"Quit, not confirmed", click(&TFM_Main::BT_Quit)},
        {"hold 3", click(&TFM_Main::BT_H3)},
        {"I", key(Qt::Key_I)},
        {"Alt+I", key(Qt::Key_I, Qt::AltModifier)},
        {"S", key(Qt::Key_S)},
        {"Alt+S", key(Qt::Key_S, Qt::AltModifier)},
        {"H", key(Qt::Key_H)},
        {"Alt+H", key(Qt::Key_H, Qt::AltModifier)},
        {"F1", key(Qt::Key_F1)},
        {"Q", key(Qt::Key_Q)},
        {"4", key(Qt::Key_4)},
        {"Alt+4", key(Qt::Key_4, Qt::AltModifier)},
    };
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(trigger.What);
        TablePlay t(30);
        t->Language = QStringLiteral("ENG");
        DealFrom(t, 7);
        const QString before = t->LedTexts[2];
        t.Key('a');
        ASSERT_TRUE(t->AdviceShown);
        // Both helpers must stand before the press: an open modal box would keep the press from
        // returning, and the question about quitting needs its Cancel.
        ModalCloser closer;
        MessageLog log(MessageResult::Cancel);
        trigger.Press(t);
        EXPECT_FALSE(t->AdviceShown);
        EXPECT_EQ(t->LedTexts[2], before);
        EXPECT_EQ(t->State, tsHolding);
    }
    // Deal is tested apart from the other triggers because it leaves tsHolding and writes a new
    // text instead of bringing the old one back.
    const std::function<void(TablePlay&)> deals[] = {click(&TFM_Main::BT_Deal), key(Qt::Key_D)};
    for (const auto& trigger : deals) {
        TablePlay t(30, false, true);
        DealFrom(t, 7);
        t.Key('a');
        trigger(t);
        ASSERT_EQ(t->State, tsHoldAgain);
        EXPECT_FALSE(t->AdviceShown);
        EXPECT_EQ(t->LedTexts[2], "HOLD AGAIN?");
    }
}
