#include "message_log.h"
#include "platform_error.h"
#include "table_play.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// A close asked for while a handler runs its own event loop (here the real confirmation box
// of Quit, answered with Cancel) waits until the handler has returned, then closes.
TEST(CloseGuard, ACloseDuringAHandlerWaitsForItsEnd) {
    TablePlay t(30);
    TablePlay::Click(t->BT_Bet);
    bool closedInside = true;
    bool visibleInside = false;
    QTimer::singleShot(0, [&] {
        closedInside = t->close();
        visibleInside = t->isVisible();
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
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
