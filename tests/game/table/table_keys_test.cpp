/*
 * Checks that the keyboard does what the mouse does, and only where the button is enabled. The
 * tests send letters, digits, Space, Enter and close events to a shown table and read its state,
 * its credits, the clicked signals and the focus. ModalCloser and MessageLog are set up before any
 * press that could open a box, since an open box would hold up the test. The focus tests need an
 * active window; the others do without it.
 */
#include "platform/input_block.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_closer.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

TEST(Keys, AWholeHandIsPlayedFromTheKeyboard) {
    // The whole hand is played once with plain keys and once with Alt.
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
        TablePlay t(30);
        t.Key('t', modifiers);
        t.Key('e', modifiers);
        // T bets ten and E bets one.
        EXPECT_EQ(t->Stake, 11);
        RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == TwoPair; });
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsHolding);
        // Each digit toggles its card. The 3 comes three times, so it goes on, off and on again,
        // and all five end up held.
        for (char digit : {'1', '2', '3', '4', '5', '3', '3'})
            t.Key(digit, modifiers);
        EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{true, true, true, true, true}));
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsDoubleOffer);
        // The held two pair cannot change and pays double the stake of 11.
        EXPECT_EQ(t->Win, 22);
        // Sets up a won pick: the computer's card in slot 0 has the lower rank 5, and slot 3,
        // reached by the key 4, has rank 12, a king.
        RandSeed = SeedFor([](const Hand& h) { return RankOf(h[0]) == 5 && RankOf(h[3]) == 12; });
        t.Key('d', modifiers);
        ASSERT_EQ(t->State, tsPickCard);
        t.Key('1', modifiers);
        EXPECT_EQ(t->State, tsPickCard) << "the computer's card cannot be picked";
        t.Key('4', modifiers);
        EXPECT_EQ(t->Win, 44);
        t.Key('c', modifiers);
        EXPECT_EQ(t->State, tsBetting);
        // Of 30 credits 11 were bet, which leaves 19, and the doubled win of 44 is added.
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
    // Shift only makes a capital letter and still bets, unlike the Ctrl chord before it.
    t.Key('E', Qt::ShiftModifier);
    EXPECT_EQ(t->Stake, 1);
}

TEST(Keys, NothingIsPressedWhileInputIsHeldBack) {
    TablePlay t(30);
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    // These buttons do not change the hand, so the spies count their clicks instead.
    QSignalSpy info(t->BT_Info, &QPushButton::clicked);
    QSignalSpy stats(t->BT_Stats, &QPushButton::clicked);
    QSignalSpy help(t->BT_Help, &QPushButton::clicked);
    t->PanelBlock->SetBlocked(true);
    for (char key : {'1', '3', 'd', 'i', 's', 'h'})
        t.Key(key);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{}));
    // The count of one is the deal made before the block; the blocked D added none.
    EXPECT_EQ(t->DealCount, 1);
    EXPECT_EQ(info.count() + stats.count() + help.count(), 0);
    // The same letters work once the block is lifted, which shows that the block alone had kept
    // them back.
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

// A table shown and made active picks no button of its own accord: Space and Enter press
// none until the player chooses one.
TEST(Keys, TheTableOpensWithTheFocusOnNoButton) {
    // Without credits the table opens at the end of a game, with 30 it opens for betting, so both
    // opening states are covered.
    for (const std::int32_t credits : {0, 30}) {
        SCOPED_TRACE(credits);
        TablePlay t(credits);
        // Qt reports a focus widget for the application only while one of its windows is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
        EXPECT_EQ(QApplication::focusWidget(), t.w.get());
        const TableState state = t->State;
        ModalCloser closer;
        MessageLog log;
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(closer.Closed, 0) << "no box opened";
        EXPECT_TRUE(log.Messages.isEmpty());
        EXPECT_EQ(t->State, state);
        EXPECT_EQ(t->Stake, 0);
    }
}

// After New, the last bet and Collect, the button that had the focus is disabled: the focus
// stays with the table, so the next Space presses no button the player never aimed at.
TEST(Keys, FocusNeverPassesToAButtonThePlayerDidNotChoose) {
    const struct {
        const char* What;
        std::int32_t Credits;
        // Brings the table to the state in which the button can be pressed; for Collect that takes
        // a win.
        std::function<void(TablePlay&)> Before;
        QPushButton* TFM_Main::*Pressed;
        // Enough presses for the button to disable itself: the largest stake is 20, reached by 20
        // bets of one or two of ten.
        int Presses;
        TableState After;
    } cases[] = {
        {"New", 0, [](TablePlay&) {}, &TFM_Main::BT_NewGame, 1, tsBetting},
        {"the last Bet", 30, [](TablePlay&) {}, &TFM_Main::BT_Bet, 20, tsBetting},
        {"the last Bet10", 30, [](TablePlay&) {}, &TFM_Main::BT_Bet10, 2, tsBetting},
        {"Collect", 30, [](TablePlay& t) { DealWin(t, 1, 2); }, &TFM_Main::BT_Collect, 1,
         tsBetting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TablePlay t(c.Credits);
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
        c.Before(t);
        // The case holds a pointer to a member, which is joined here with the window of this
        // round.
        QPushButton* pressed = (*t).*c.Pressed;
        pressed->setFocus();
        // Space goes to whatever has the focus, as from a real keyboard. If the focus left too
        // early, the button would miss presses and still be enabled below.
        for (int i = 0; i < c.Presses; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_FALSE(pressed->isEnabled());
        EXPECT_EQ(t->State, c.After);
        EXPECT_EQ(QApplication::focusWidget(), t.w.get());

        // Taken after the presses, so that the keys that follow can be shown to change neither
        // stake nor credits.
        const std::int32_t stake = t->Stake;
        const std::int32_t credits = t->Credits;
        ModalCloser closer;
        MessageLog log;
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(closer.Closed, 0);
        EXPECT_TRUE(log.Messages.isEmpty());
        EXPECT_EQ(t->State, c.After);
        EXPECT_EQ(t->Stake, stake);
        EXPECT_EQ(t->Credits, credits);
        EXPECT_TRUE(t->isVisible());
    }
}

TEST(Keys, CtrlQAndTheDesktopsCloseButtonQuitThroughTheConfirmation) {
    const std::function<void(TablePlay&)> ways[] = {
        [](TablePlay& t) { t.Key('q', Qt::ControlModifier); },
        // What the desktop sends to the window when its close button is pressed.
        [](TablePlay& t) {
            QCloseEvent close;
            // The event goes to the native window and not to the widget, as a close from the
            // desktop would.
            QCoreApplication::sendEvent(t->windowHandle(), &close);
            // The close is refused at first and the table stays, because the question is only
            // queued and is asked when the events are processed.
            EXPECT_TRUE(t->isVisible());
            // The question comes once the desktop's close has returned.
            QCoreApplication::processEvents();
        },
    };
    for (const auto& quit : ways) {
        SCOPED_TRACE(&quit == &ways[0] ? "Ctrl+Q" : "close button");
        TablePlay t(30);
        EXPECT_TRUE(t->windowFlags() & Qt::WindowCloseButtonHint);
        {
            // This log lives only in the inner block, so its Cancel is gone before the next log
            // answers the same question with OK.
            MessageLog log(MessageResult::Cancel);
            quit(t);
            ASSERT_EQ(log.Messages.size(), 1);
            EXPECT_EQ(log.Messages[0].Caption, "Confirm");
            EXPECT_EQ(log.Messages[0].Text, "Quit Lunvex?");
            EXPECT_TRUE(t->isVisible()) << "Cancel keeps the table";
        }
        MessageLog log(MessageResult::Ok);
        quit(t);
        EXPECT_EQ(log.Messages.size(), 1);
        EXPECT_FALSE(t->isVisible());
    }
}

TEST(Keys, AClickedButtonTakesTheFocus) {
    TablePlay t(30);
    TablePlay::Click(t->BT_Bet);
    // Asks the window for its own focus widget, which Qt remembers even when the window is not
    // active.
    EXPECT_EQ(t->focusWidget(), t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    // Slot 3 is the fourth card, so the focus goes to BT_H4.
    t.Hold(3);
    EXPECT_EQ(t->focusWidget(), t->BT_H4);
}
