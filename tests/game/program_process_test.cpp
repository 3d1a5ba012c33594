// The real Lunvex program, run as a process from a copy of the distribution folder.

#include "tests/support/table_place.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <sys/stat.h>

namespace {

constexpr int StopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Whether the process has handlers of its own for every stop signal yet (SigCgt's bits); the
// game sets them one after another, so one caught is not yet all caught.
bool CatchesStopSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
        return std::all_of(std::begin(StopSignals), std::end(StopSignals),
                           [caught](int signal) { return (caught >> (signal - 1)) & 1; });
    }
    return false;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The program's folder with the distribution's files, and the game started from it.
struct RunningGame {
    RunningGame() {
        EXPECT_TRUE(dir.isValid());
        for (const char* name : {"Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP",
                                 "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
            EXPECT_TRUE(
                QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, dir.filePath(name)));
    }

    // Starts the game and waits until it watches for the stop signals.
    void Start() {
        // A game started from a background job would find SIGINT ignored, and keep it so.
        game.setChildProcessModifier([] {
            for (const int signal : StopSignals)
                ::signal(signal, SIG_DFL);
        });
        game.start(dir.filePath("Lunvex"), {});
        ASSERT_TRUE(game.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return CatchesStopSignals(game.processId()); }, 30000));
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/program-XXXXXX"};
    QProcess game;
};

TEST(Program, EachStopSignalWhileThePlayerDialogIsOpenSavesAsQuitDoes) {
    for (const int signal : StopSignals) {
        SCOPED_TRACE(signal);
        RunningGame run;
        run.Start();
        EXPECT_FALSE(QFile::exists(run.dir.filePath("Player.ini")));
        ::kill(pid_t(run.game.processId()), signal);
        ASSERT_TRUE(run.game.waitForFinished(30000));
        EXPECT_EQ(run.game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.game.exitCode(), 0);
        EXPECT_TRUE(
            Read(run.dir.filePath("Player.ini")).startsWith("[MR. ACE]\r\nCOMBO0=0,0,0\r\n"));
        EXPECT_TRUE(Read(run.dir.filePath("Lunvex.ini")).contains(CentredTableKeys()));
        EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Hidden | QDir::Files).size(), 9)
            << "the seven files, the record and its lock; no hold, no temporary file";
    }
}

TEST(Program, AFailedSaveOnASignalGoesToStandardErrorAndTheGameStillEnds) {
    RunningGame run;
    ASSERT_TRUE(QDir(run.dir.path()).mkdir("Player.ini"));
    run.Start();
    ::kill(pid_t(run.game.processId()), SIGTERM);
    ASSERT_TRUE(run.game.waitForFinished(30000));
    EXPECT_EQ(run.game.exitCode(), 1) << "the record was not saved";
    const QString errors = QString::fromUtf8(run.game.readAllStandardError());
    EXPECT_TRUE(
        errors.contains("Lunvex: Unable to read " + run.dir.filePath("Player.ini") +
                        ": not a regular file (a folder). This run's play will not be saved."))
        << errors.toStdString();
}

// A file that cannot be read at the start is not saved at the close, and the status says so:
// here a FIFO in the place of the judged holds' file or of the record.
TEST(Program, AFileUnreadAtTheStartEndsTheRunAsAFailure) {
    for (const char* name : {"Decisions.ini", "Player.ini"}) {
        SCOPED_TRACE(name);
        RunningGame run;
        ASSERT_EQ(::mkfifo(QFile::encodeName(run.dir.filePath(name)).constData(), 0666), 0);
        run.Start();
        ::kill(pid_t(run.game.processId()), SIGTERM);
        ASSERT_TRUE(run.game.waitForFinished(30000));
        EXPECT_EQ(run.game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.game.exitCode(), 1);
        const QString errors = QString::fromUtf8(run.game.readAllStandardError());
        EXPECT_TRUE(errors.contains("Unable to read " + run.dir.filePath(name) +
                                    ": not a regular file (a FIFO)"))
            << errors.toStdString();
        EXPECT_TRUE(Read(run.dir.filePath("Lunvex.ini")).contains(CentredTableKeys()));
    }
}

// A signal while something stands in the way of a save: a lock file that is a FIFO, a lock
// another program keeps. The game ends within a second, says what it could not save, saves
// the rest, leaves no hold, and its status says that not everything was saved.
TEST(Program, ASignalWithASaveInTheWayEndsWithinASecondAndSavesTheRest) {
    enum class Way { LockFileIsAFifo, LockHeldByAnotherProgram };
    for (const Way way : {Way::LockFileIsAFifo, Way::LockHeldByAnotherProgram}) {
        SCOPED_TRACE(int(way));
        RunningGame run;
        const QString lock = run.dir.filePath("Player.ini.lock");
        QProcess holder;
        if (way == Way::LockFileIsAFifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
        } else {
            holder.start("flock", {"--shared", lock, "sleep", "60"});
            ASSERT_TRUE(holder.waitForStarted());
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }));
        }
        run.Start();
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(run.game.processId()), SIGTERM);
        ASSERT_TRUE(run.game.waitForFinished(30000));
        const qint64 took = clock.elapsed();
        std::printf("SIGTERM to the end: %lld ms\n", static_cast<long long>(took));
        holder.kill();
        holder.waitForFinished();
        EXPECT_LT(took, 1500);
        EXPECT_EQ(run.game.exitCode(), 1);
        const QString errors = QString::fromUtf8(run.game.readAllStandardError());
        EXPECT_TRUE(errors.contains("Unable to write to " + run.dir.filePath("Player.ini") + ": " +
                                    (way == Way::LockFileIsAFifo
                                         ? "its lock file " + lock + ": not a regular file (a FIFO)"
                                         : "another program holds its lock file " + lock)))
            << errors.toStdString();
        EXPECT_TRUE(Read(run.dir.filePath("Lunvex.ini")).contains(CentredTableKeys()));
        EXPECT_FALSE(QFile::exists(run.dir.filePath("Player.ini")));
        for (const QString& entry : QDir(run.dir.path()).entryList(QDir::Hidden | QDir::Files))
            EXPECT_FALSE(entry.startsWith(".Player.ini.hold")) << entry.toStdString();
    }
}
