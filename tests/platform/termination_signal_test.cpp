#include "platform/termination_signal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

TEST(TerminationSignal, EachSignalBecomesOneCallOnTheEventLoop) {
    int calls = 0;
    TerminationSignal watch([&] { ++calls; });
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(calls, 0) << "nothing runs inside the signal handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }));
}

TEST(TerminationSignal, RestoresTheOldHandlerWhenGone) {
    {
        TerminationSignal watch([] {});
    }
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}
