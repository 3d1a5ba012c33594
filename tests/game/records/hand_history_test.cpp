// The history of hands: read back as saved, bounded to the newest hands, a damaged line refused
// and kept aside, whole after a save killed at any moment, and shared by two games.
#include "tests/helpers/ini_writer.h"

#include "game/records/hand_history.h"
#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Saves and reads hand histories in a temporary folder made afresh for each test, and compares
// what comes back with hands that HistoryHand builds from a name and a number, so a lost, altered
// or misplaced hand shows. Two tests need saves that run outside the test's own process: they
// start the ini_writer program, found beside the test program, and judge it by the file it leaves.
// The history path is built from the temporary folder, so the folder has to be declared first.
QString Helper() {
    return QCoreApplication::applicationDirPath() + "/ini_writer";
}

class HistoryFile : public ::testing::Test {
  protected:
    QTemporaryDir Dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/history-XXXXXX"};
    QString Path = QDir(Dir.path()).filePath(HandHistoryFileName);

    // Hidden entries are listed too, because the temporary file of a save has a name that begins
    // with a dot.
    QStringList Entries() const {
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray Bytes(const QString& name) const {
        QFile file(QDir(Dir.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed ASSERT returns from this helper only; the test that called it runs on with the
    // failure recorded.
    void Write(const QByteArray& bytes) const {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

TEST_F(HistoryFile, SavesAddUpAndEachPlayerReadsBackOnlyTheirHands) {
    EXPECT_TRUE(ReadHandHistory(Path).Hands.empty()) << "a missing file is an empty history";
    HandLine judged = HistoryHand("ANN", 1);
    judged.Judged = HandJudged{3.5, 4.25, 10};
    // The file now runs ANN 0, ~00E9 0 and, after the second save, ANN 1, so HandsOf has to pick
    // ANN's hands from both sides of another player's.
    SaveHandHistory(Path, Dir.path(), {HistoryHand("ANN", 0), HistoryHand("~00E9", 0)});
    SaveHandHistory(Path, Dir.path(), {judged});
    const HandHistory history = ReadHandHistory(Path);
    EXPECT_TRUE(history.Damaged.empty());
    EXPECT_EQ(HandsOf(history, "ANN"), (std::vector<HandLine>{HistoryHand("ANN", 0), judged}));
    EXPECT_EQ(HandsOf(history, "~00E9"), (std::vector<HandLine>{HistoryHand("~00E9", 0)}));
    EXPECT_EQ(Entries(), (QStringList{"History.txt", "History.txt.lock"}));
}

TEST_F(HistoryFile, KeepsTheNewestHandsOnly) {
    QByteArray full;
    for (int n = 0; n < static_cast<int>(MaxHistoryHands); ++n)
        full += QByteArray::fromStdString(HandLineText(HistoryHand("OLD", n))) + '\n';
    Write(full);
    // The file is already at its limit, so two more hands push out the two oldest, OLD 0 and OLD
    // 1, and OLD 2 comes first.
    SaveHandHistory(Path, Dir.path(), {HistoryHand("NEW", 0), HistoryHand("NEW", 1)});
    const HandHistory history = ReadHandHistory(Path);
    ASSERT_EQ(history.Hands.size(), MaxHistoryHands);
    EXPECT_EQ(history.Hands.front(), HistoryHand("OLD", 2));
    EXPECT_EQ(history.Hands.back(), HistoryHand("NEW", 1));
}

TEST_F(HistoryFile, ADamagedLineIsRefusedAndKeptAsideBeforeASaveLeavesItOut) {
    std::string damaged = HandLineText(HistoryHand("ANN", 1));
    damaged[12] = 'X';
    // The last line has no line end and must still count as a hand.
    Write(QByteArray::fromStdString(HandLineText(HistoryHand("ANN", 0)) + '\n' + damaged +
                                    "\nnot a hand\n" + HandLineText(HistoryHand("ANN", 2))));
    const HandHistory read = ReadHandHistory(Path);
    EXPECT_EQ(read.Hands, (std::vector<HandLine>{HistoryHand("ANN", 0), HistoryHand("ANN", 2)}));
    EXPECT_EQ(read.Damaged, (std::vector<std::string>{damaged, "not a hand"}));

    SaveHandHistory(Path, Dir.path(), {HistoryHand("ANN", 3)});
    const QStringList kept = QDir(Dir.path()).entryList({RejectedHistoryPrefix + "*.txt"});
    ASSERT_EQ(kept.size(), 1);
    // Both refused lines, in their order and without the good hands around them.
    EXPECT_EQ(Bytes(kept[0]), QByteArray::fromStdString(damaged + "\nnot a hand\n"));
    const HandHistory saved = ReadHandHistory(Path);
    EXPECT_TRUE(saved.Damaged.empty());
    EXPECT_EQ(saved.Hands.size(), 3u);
}

TEST_F(HistoryFile, AnEntryThatIsNoFileOfItsOwnIsRefusedAndLeftAsItIs) {
    // A plain blocking open of a FIFO for reading waits until somebody writes to it, so code that
    // simply opened the path would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path).constData(), 0600), 0);
    // The save is held to the same message as the read: it must fail on reading the old hands,
    // before it puts anything in their place.
    for (const auto& step :
         {std::function<void()>([&] { ReadHandHistory(Path); }), std::function<void()>([&] {
              SaveHandHistory(Path, Dir.path(), {HistoryHand("ANN", 0)});
          })}) {
        try {
            step();
            ADD_FAILURE() << "a FIFO was read";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.Message.startsWith("Unable to read " + Path + ": ")) << e.what();
        }
    }
    struct stat entry {};
    // lstat examines the entry without opening it: the save must not have replaced the FIFO with a
    // file of its own.
    ASSERT_EQ(::lstat(QFile::encodeName(Path).constData(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

TEST_F(HistoryFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    QByteArray start;
    for (int n = 0; n < 20'000; ++n)
        start += QByteArray::fromStdString(HandLineText(HistoryHand("BIG", n))) + '\n';
    Write(start);
    // The different lengths found after the kills. Were no save ever completed, each trial would
    // find the same 20,000 hands and the set would hold one value.
    std::set<std::size_t> sizes;
    for (int trial = 0; trial < 40; ++trial) {
        QProcess writer;
        writer.start(Helper(), {"history-loop", Path});
        // The writer's first output shows that it is running, so the random delay is not spent on
        // its start.
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        ::usleep(QRandomGenerator::global()->bounded(200'000u));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);
        // The file is not reset between trials: each writer goes on from what the last killed one
        // left.
        const HandHistory history = ReadHandHistory(Path);
        ASSERT_TRUE(history.Damaged.empty()) << "trial " << trial;
        ASSERT_GE(history.Hands.size(), 20'000u);
        // Each generation adds its hand after all of the earlier ones.
        for (std::size_t i = 20'000; i < history.Hands.size(); ++i)
            ASSERT_EQ(history.Hands[i].Player, "LOOP");
        sizes.insert(history.Hands.size());
        // A killed save leaves its temporary file, never a torn history.
        for (const QString& entry : Entries())
            if (entry.startsWith(".History.txt."))
                QFile::remove(QDir(Dir.path()).filePath(entry));
    }
    EXPECT_GT(sizes.size(), 1u) << "the writer never got to save";
}

TEST_F(HistoryFile, TwoGamesSavingAtOnceLoseNoHand) {
    const int saves = 100;
    QProcess one, two;
    one.start(Helper(), {"history", Path, "ONE", QString::number(saves)});
    two.start(Helper(), {"history", Path, "TWO", QString::number(saves)});
    // Both writers are started before either is waited for, so that their saves can overlap.
    ASSERT_TRUE(one.waitForFinished(120000));
    ASSERT_TRUE(two.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardOutput().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardOutput().toStdString();
    const HandHistory history = ReadHandHistory(Path);
    for (const char* name : {"ONE", "TWO"}) {
        const auto hands = HandsOf(history, name);
        ASSERT_EQ(hands.size(), static_cast<std::size_t>(saves)) << name;
        // How the two players' hands interleave is left open, but each player's own must run from
        // 0 to 99 in order.
        for (int n = 0; n < saves; ++n)
            EXPECT_EQ(hands[static_cast<std::size_t>(n)], HistoryHand(name, n));
    }
}

} // namespace
