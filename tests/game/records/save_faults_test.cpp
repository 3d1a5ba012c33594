// What stands in the place of a file the game saves at close: a FIFO, a device, a lock that
// another program keeps. Nothing waits on it for longer than a second, the message names each
// file that could not be saved with the reason, and every other file is saved.
#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "game/records/record_lock.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <list>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

class SaveFaults : public GameFolder {
  protected:
    // The distribution's files again, after whatever stood in a file's place is gone.
    void Refill() const {
        for (const QString& name :
             QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(Path(name)));
        Fill();
    }

    // A table with something to save in every file: a new game, and a judged hold.
    std::unique_ptr<LunvexWindows> StartAndPlay() {
        auto windows = Start(TypeName("bob"));
        TFM_Main& table = windows->FM_Main;
        Click(table.BT_NewGame);
        Click(table.BT_Bet);
        Click(table.BT_Deal);
        Click(table.BT_Deal);
        return windows;
    }

    // Quits, answering the question after a failed save with Yes; the messages and the time
    // the close took.
    std::pair<QStringList, qint64> Quit(TFM_Main& table) const {
        MessageLog log(MessageResult::Ok, MessageResult::Yes);
        QElapsedTimer clock;
        clock.start();
        Click(table.BT_Quit);
        const qint64 took = clock.elapsed();
        EXPECT_FALSE(table.isVisible());
        QStringList texts;
        for (const MessageRequest& m : log.Messages)
            texts << m.Text;
        return {texts, took};
    }

    bool Saved(const QString& name) const {
        return Read(name).contains("[BOB]") || Read(name).contains("Player=BOB");
    }
};

// Holds the lock files of the named records from other processes, as long as it lives.
class HeldLocks {
  public:
    HeldLocks(const QString& dir, const QStringList& names) {
        for (const QString& name : names) {
            const QString lock = RecordLockPath(dir + name);
            QProcess& holder = Holders.emplace_back();
            holder.start("flock", {"--shared", lock, "sleep", "60"});
            EXPECT_TRUE(holder.waitForStarted());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !FileLock(lock).Locked(); }));
        }
    }
    ~HeldLocks() {
        for (QProcess& holder : Holders) {
            holder.kill();
            holder.waitForFinished();
        }
    }

  private:
    std::list<QProcess> Holders;
};

enum class Kind { Fifo, Device };

// Puts a FIFO or a character device (the null device, where the system lets a device be
// made; a link to it otherwise) at path.
void PutInPlace(const QString& path, Kind kind) {
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    if (kind == Kind::Fifo) {
        ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
        return;
    }
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_TRUE(QFile::link("/dev/null", path));
    }
}

} // namespace

TEST_F(SaveFaults, AFifoOrADeviceInAFilesPlaceIsToldAndTheOtherFilesAreSaved) {
    const QStringList files{"Lunvex.ini", "Player.ini", "Decisions.ini"};
    for (const Kind kind : {Kind::Fifo, Kind::Device}) {
        for (const QString& name : files + QStringList{"Player.ini.lock", "Decisions.ini.lock"}) {
            SCOPED_TRACE(name.toStdString() + (kind == Kind::Fifo ? " FIFO" : " device"));
            Refill();
            auto windows = StartAndPlay();
            PutInPlace(Path(name), kind);
            const auto [texts, took] = Quit(windows->FM_Main);
            EXPECT_LT(took, 2000) << "nothing waited on the file";
            ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
            const QString file = name.endsWith(".lock") ? name.chopped(5) : name;
            EXPECT_TRUE(texts[1].contains(Path(file) + ": ")) << texts[1].toStdString();
            EXPECT_TRUE(texts[1].contains("not a regular file")) << texts[1].toStdString();
            for (const QString& other : files) {
                if (other != file) {
                    EXPECT_TRUE(Saved(other)) << other.toStdString();
                }
            }
            EXPECT_FALSE(QFileInfo(Path(name)).isFile()) << "left as it was";
        }
    }
}

TEST_F(SaveFaults, ALockAnotherProgramKeepsIsWaitedForASecondAndTheRestIsSaved) {
    for (const QString& name : {QStringLiteral("Player.ini"), QStringLiteral("Decisions.ini")}) {
        SCOPED_TRACE(name.toStdString());
        Refill();
        auto windows = StartAndPlay();
        // Anyone who may read the lock file can hold it: here a child process.
        const HeldLocks held(ProgramDir(), {name});
        const auto [texts, took] = Quit(windows->FM_Main);
        EXPECT_GE(took, 900);
        EXPECT_LT(took, 2000);
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts[1].contains("Unable to write to " + Path(name) +
                                      ": another program holds its lock file " +
                                      RecordLockPath(Path(name))))
            << texts[1].toStdString();
        for (const QString other : {"Lunvex.ini", "Player.ini", "Decisions.ini"}) {
            if (other != name) {
                EXPECT_TRUE(Saved(other)) << other.toStdString();
            }
        }
    }
}

// Both locks held: the two waits share one second, on Quit (the one box names both files) and
// on a stop signal alike; the settings are saved all the same.
TEST_F(SaveFaults, BothLocksHeldAreWaitedForOneSecondInAll) {
    for (const bool signalled : {false, true}) {
        SCOPED_TRACE(signalled ? "SIGTERM" : "Quit");
        Refill();
        auto windows = StartAndPlay();
        TFM_Main& table = windows->FM_Main;
        const HeldLocks held(ProgramDir(), {"Player.ini", "Decisions.ini"});
        QStringList texts;
        qint64 took = 0;
        if (signalled) {
            MessageLog log;
            QElapsedTimer clock;
            clock.start();
            ASSERT_EQ(raise(SIGTERM), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
            took = clock.elapsed();
            EXPECT_TRUE(log.Messages.isEmpty()) << "nobody is there to answer";
        } else {
            std::tie(texts, took) = Quit(table);
            ASSERT_EQ(texts.size(), 3);
            for (const QString name : {"Player.ini", "Decisions.ini"})
                EXPECT_TRUE(texts[1].contains("Unable to write to " + Path(name) +
                                              ": another program holds its lock file"))
                    << texts[1].toStdString();
        }
        EXPECT_LT(took, 1200);
        EXPECT_TRUE(Saved("Lunvex.ini"));
        EXPECT_FALSE(Saved("Player.ini"));
        EXPECT_TRUE(table.SaveFailed);
    }
}

// The program's status is a success only when every file was read at the start and saved at
// the close: each file that could not be read, or not be saved, makes it a failure.
TEST_F(SaveFaults, TheStatusSaysWhetherEveryFileWasReadAndSaved) {
    const QByteArray tooLarge = "; " + QByteArray(qsizetype(IniFile::MaxFileBytes), 'x') + "\n";
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const struct {
        const char* What;
        std::function<void()> BeforeStart, BeforeQuit;
        bool Failed;
    } cases[] = {
        {"everything saved", [] {}, [] {}, false},
        {"Player.ini unreadable", [&] { write("Player.ini", tooLarge); }, [] {}, true},
        {"Decisions.ini unreadable", [&] { write("Decisions.ini", tooLarge); }, [] {}, true},
        {"Lunvex.ini gone", [] {}, [&] { ASSERT_TRUE(QFile::remove(Path("Lunvex.ini"))); }, true},
        {"Lunvex.ini unsaved", [&] { WriteUnwritableSettings(); }, [] {}, true},
        {"Player.ini unsaved", [] {}, [&] { PutInPlace(Path("Player.ini"), Kind::Fifo); }, true},
        {"Decisions.ini unsaved", [] {}, [&] { PutInPlace(Path("Decisions.ini"), Kind::Fifo); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Refill();
        c.BeforeStart();
        std::unique_ptr<LunvexWindows> windows;
        {
            MessageLog startBoxes;
            windows = StartAndPlay();
        }
        c.BeforeQuit();
        Quit(windows->FM_Main);
        EXPECT_EQ(windows->FM_Main.SaveFailed, c.Failed);
    }
}
