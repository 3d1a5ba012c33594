#include "platform/input_block.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_closer.h"
#include "tests/support/table_play.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Keys, AWholeHandIsPlayedFromTheKeyboard) {
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
        TablePlay t(30);
        t.Key('t', modifiers);
        t.Key('e', modifiers);
        EXPECT_EQ(t->Stake, 11);
        RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == TwoPair; });
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsHolding);
        for (char digit : {'1', '2', '3', '4', '5', '3', '3'})
            t.Key(digit, modifiers);
        EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{true, true, true, true, true}));
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsDoubleOffer);
        EXPECT_EQ(t->Win, 22);
        RandSeed = SeedFor([](const Hand& h) { return RankOf(h[0]) == 5 && RankOf(h[3]) == 12; });
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsPickCard);
        t.Key('1', modifiers);
        EXPECT_EQ(t->State, tsPickCard) << "the computer's card cannot be picked";
        t.Key('4', modifiers);
        EXPECT_EQ(t->Win, 44);
        t.Key('c', modifiers);
        EXPECT_EQ(t->State, tsBetting);
        EXPECT_EQ(t->Credits, 19 + 44);
        EXPECT_EQ(t->LedTexts[2], "CREDITS CASHED");
    }
}

TEST(Keys, PressOnlyEnabledButtons) {
    TablePlay t(30);
    // In tsBetting with no stake: Deal, Collect, New and the holds are disabled.
    for (char key : {'d', 'c', 'n', '1', '5'})
        t.Key(key);
    EXPECT_EQ(t->State, tsBetting);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(t->CreditsSpent, 0);
    // Keys that name no button and Ctrl chords do nothing.
    t.Key('x');
    t.Key('e', Qt::ControlModifier);
    EXPECT_EQ(t->Stake, 0);
    t.Key('E', Qt::ShiftModifier);
    EXPECT_EQ(t->Stake, 1);
}

TEST(Keys, NothingIsPressedWhileInputIsHeldBack) {
    TablePlay t(30);
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    QSignalSpy info(t->BT_Info, &QPushButton::clicked);
    QSignalSpy stats(t->BT_Stats, &QPushButton::clicked);
    QSignalSpy help(t->BT_Help, &QPushButton::clicked);
    t->PanelBlock->SetBlocked(true);
    for (char key : {'1', '3', 'd', 'i', 's', 'h'})
        t.Key(key);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(t->DealCount, 1);
    EXPECT_EQ(info.count() + stats.count() + help.count(), 0);
    t->PanelBlock->SetBlocked(false);
    ModalCloser closer;
    for (char key : {'i', 's', 'h'})
        t.Key(key, Qt::AltModifier);
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(stats.count(), 1);
    EXPECT_EQ(help.count(), 1);
}

TEST(Keys, QuitAsksFirst) {
    TablePlay t(30);
    MessageLog log(MessageResult::Cancel);
    t.Key('q');
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Text, "Quit Lunvex?");
    EXPECT_TRUE(t->isVisible());
}
