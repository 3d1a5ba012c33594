/*
 * Raises signals in the test process, and sends them to a child, to see how TerminationSignal
 * turns them into calls on the event loop and what happens when no loop can run. Signal
 * dispositions belong to the whole process, so each watcher goes out of scope within its test, and
 * a disposition set by hand is put back for the next one.
 */
#include "platform/termination_signal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

TEST(TerminationSignal, EachSignalBecomesOneCallOnTheEventLoop) {
    int calls = 0;
    TerminationSignal watch([&] { ++calls; });
    // SIGTERM comes twice, to show that a signal already handled once is still caught.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        const int before = calls;
        // raise() returns only after the handler has run, so a count still unchanged proves the
        // call was put off until qWaitFor turns the event loop.
        ASSERT_EQ(raise(signal), 0);
        EXPECT_EQ(calls, before) << "nothing runs inside the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls == before + 1; }));
    }
}

TEST(TerminationSignal, ASignalIgnoredFromTheStartStaysIgnored) {
    // As under nohup: the terminal's hang-up is not the program's to take.
    struct sigaction ignore {
    }, before{};
    // Must be set before the watcher is built, since the test is about what the watcher finds at
    // its start.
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
    // Expecting SIG_DFL relies on the test process having started with the default dispositions.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

// The last resort needs no event loop: a program held up in a system call (here the open of a
// FIFO no one writes) still ends within a second of the signal, with status 1, and removes the
// files it was given.
TEST(TerminationSignal, TheLastResortEndsAProgramBlockedInASystemCall) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/blocked-XXXXXX");
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString hold = dir.filePath(".hold");
    QFile(hold).open(QIODevice::WriteOnly);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess blocked;
        blocked.start(QCoreApplication::applicationDirPath() + "/ini_writer",
                      {"block", fifo, hold});
        // The child's output shows that it is running; the 100 ms after it give it time to enter
        // the blocking open.
        ASSERT_TRUE(blocked.waitForReadyRead(30000));
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(blocked.processId()), signal);
        ASSERT_TRUE(blocked.waitForFinished(30000));
        const qint64 took = clock.elapsed();
        std::printf("signal %d to the end: %lld ms\n", signal, static_cast<long long>(took));
        // The lower bound tells the delayed last resort from a death at once by the signal's
        // default action, and NormalExit below tells an exit from a kill.
        EXPECT_GE(took, 800);
        EXPECT_LT(took, 3000) << "one second, and room for a loaded machine";
        EXPECT_EQ(blocked.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(blocked.exitCode(), 1);
        EXPECT_TRUE(
            blocked.readAllStandardError().contains("ended before its files could be saved"));
        EXPECT_FALSE(QFile::exists(hold));
        // The child removed the file, so the next signal needs a new one to show the removal
        // again.
        QFile(hold).open(QIODevice::WriteOnly);
    }
}
