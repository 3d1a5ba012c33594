#include "platform/termination_signal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

TEST(TerminationSignal, EachSignalBecomesOneCallOnTheEventLoop) {
    int calls = 0;
    TerminationSignal watch([&] { ++calls; });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        const int before = calls;
        ASSERT_EQ(raise(signal), 0);
        EXPECT_EQ(calls, before) << "nothing runs inside the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls == before + 1; }));
    }
}

TEST(TerminationSignal, ASignalIgnoredFromTheStartStaysIgnored) {
    // As under nohup: the terminal's hang-up is not the program's to take.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &before);
    {
        TerminationSignal watch([] {});
        struct sigaction now {};
        sigaction(SIGHUP, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
    }
    sigaction(SIGHUP, &before, nullptr);
}

TEST(TerminationSignal, RestoresTheOldHandlerWhenGone) {
    {
        TerminationSignal watch([] {});
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}
