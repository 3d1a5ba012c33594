/*
 * Asks the table to close from inside running handlers and checks that the close is refused at
 * first and carried out when the handler ends. Zero timers queued before a click do the asking:
 * they fire once the handler enters an event loop, either in the Quit box or in the card pause.
 * The handler count and the pending flag must be back at rest afterwards, also when the handler
 * throws.
 */
#include "platform/input_block.h"
#include "platform/platform_error.h"
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

// A close asked for while a handler runs its own event loop (here the real confirmation box
// of Quit, answered with Cancel) waits until the handler has returned, then closes.
TEST(CloseGuard, ACloseDuringAHandlerWaitsForItsEnd) {
    TablePlay t(30);
    TablePlay::Click(t->BT_Bet);
    // Both flags start at the opposite of what is expected, so the test fails if the timer never
    // fires.
    bool closedInside = true;
    bool visibleInside = false;
    QTimer::singleShot(0, [&] {
        closedInside = t->close();
        visibleInside = t->isVisible();
        // A second timer lets the close request finish before the box is dismissed. Since Cancel
        // leaves the table open, its being hidden at the end can only come from the held close.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
    });
    TablePlay::Click(t->BT_Quit);
    EXPECT_FALSE(closedInside);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(t->isVisible()) << "the close was carried out after the handler";
    EXPECT_FALSE(t->ClosePending);
    EXPECT_EQ(t->HandlersRunning, 0);
}

TEST(CloseGuard, ACloseOutsideAHandlerIsImmediate) {
    TablePlay t(30);
    EXPECT_TRUE(t->close());
    EXPECT_FALSE(t->isVisible());
}

TEST(CloseGuard, AFailedHandlerIsShownAndStillReleasesThePendingClose) {
    TablePlay t(30);
    MessageLog log;
    // The close is requested before the throw, so the exception must not lose it. The error is
    // reported with a full stop added to its text, the count returns to 0 and the table still
    // closes.
    t->RunHandler([&] {
        t->close();
        throw PlatformError("Cannot write Player.ini");
    });
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(log.Messages[0].Text, "Cannot write Player.ini.");
    EXPECT_EQ(t->HandlersRunning, 0);
    EXPECT_FALSE(t->isVisible());
}

// With the card pause on, the event loop runs inside the deal: a close asked for then, and
// clicks and keys, must wait; the deal finishes and the table closes after it.
TEST(CloseGuard, ACloseDuringTheCardPauseWaitsForTheDeal) {
    TablePlay t(30, false, true);
    t->XDelayFlag = true;
    t->XDelayTime = 5;
    TablePlay::Click(t->BT_Bet10);
    TablePlay::Click(t->BT_Deal);
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHoldAgain);

    struct Seen {
        bool fired = false, closed = true, visible = false, panelBlocked = false;
        int handlers = 0;
        QString credits;
        std::array<bool, 5> holds{};
        TableState state{};
    } seen;
    // Queued before the click on Deal, this runs in the first pause of the third deal. The state
    // is copied after the clicks and keys, and the close comes last so that it cannot be the
    // reason they had no effect.
    QTimer::singleShot(0, [&] {
        seen.fired = true;
        seen.handlers = t->HandlersRunning;
        seen.panelBlocked = t->PanelBlock->Blocked();
        seen.credits = t->LAB_Credits->text();
        TablePlay::Click(t->BT_Collect);
        TablePlay::Click(t->BT_H1);
        t.Key('2');
        t.Key('c');
        seen.holds = t->HoldFlags;
        seen.state = t->State;
        seen.closed = t->close();
        seen.visible = t->isVisible();
    });
    TablePlay::Click(t->BT_Deal);
    ASSERT_TRUE(seen.fired) << "the pause runs the event loop";
    EXPECT_EQ(seen.handlers, 1);
    EXPECT_TRUE(seen.panelBlocked);
    // 30 credits less 10 for the bet and 10 for the third deal leave 10.
    EXPECT_EQ(seen.credits, "00000010") << "the third stake is paid before the cards are drawn";
    EXPECT_EQ(seen.holds, (std::array<bool, 5>{}));
    EXPECT_EQ(seen.state, tsHoldAgain);
    EXPECT_FALSE(seen.closed);
    EXPECT_TRUE(seen.visible);
    // The hit counts of all combinations add up to one only if the hand was evaluated exactly
    // once.
    int counted = 0;
    for (const ComboEntry& entry : t->ComboTable)
        counted += entry.HitCount;
    EXPECT_EQ(counted, 1) << "the deal ran to its end";
    // The cards are not fixed by a seed, so the hand may win or lose; with 10 credits left a loss
    // cannot end the game.
    EXPECT_TRUE(t->State == tsDoubleOffer || t->State == tsBetting);
    EXPECT_FALSE(t->isVisible()) << "and the table closed after it";
}
