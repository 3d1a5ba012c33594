// The INI file object when the disk says no: a read-only file or folder, a full disk, a
// process killed mid-save, two processes saving at once. The file is always whole, either
// the old one or the new one, and a failure leaves no temporary file behind.
#include "tests/helpers/ini_writer.h"

#include "game/records/player_record.h"
#include "platform/ini_file.h"
#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

// Makes saves of an IniFile fail or collide and checks that the file on disk is whole afterwards.
// Much of the work is done by a helper program that lies beside the test binary: it writes once,
// saves in a loop until killed, or records saves for one player. Running it as a process lets the
// tests change its user, kill it at a random moment or run two at once. The missing folder and the
// full disk are tried in this process, where the exception can be caught. Tests that need special
// rights skip themselves when they cannot get them.
QString Helper() {
    return QCoreApplication::applicationDirPath() + "/ini_writer";
}

// A file that cannot be opened gives the same empty bytes as an empty one, so comparing with known
// contents catches both.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden entries are included so that a leftover temporary file shows up even if its name starts
// with a dot.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Runs the helper's one write, as the unprivileged user "nobody" when the tests run as root
// (for whom permissions stop nothing). Returns what it printed.
QString WriteAsUser(const QString& path, const QString& value) {
    QProcess process;
    QStringList arguments{"write", path, "Lunvex", "Left", value};
    if (::geteuid() == 0) {
        // The helper's path goes in front of its own arguments, and the setpriv options then go in
        // front of both, giving: setpriv, options, helper, "write", path and the rest.
        arguments.prepend(Helper());
        arguments = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + arguments;
        process.start("setpriv", arguments);
    } else {
        process.start(Helper(), arguments);
    }
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class IniFileFaults : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath("Lunvex.ini");
        WriteFile(path, before);
    }

    // The exact list of entries is what catches a temporary file left beside the INI file.
    void ExpectUntouched() const {
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(Entries(QFileInfo(path).path()), QStringList{"Lunvex.ini"});
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/faults-XXXXXX"};
    QString path;
    // The comment, the CRLF line ends and the missing last line end would each show if the file
    // had been written anew.
    const QByteArray before = "; kept\r\n[Lunvex]\r\nLeft=10\r\nTop=20";
};

TEST_F(IniFileFaults, AReadOnlyFileIsNotReplaced) {
    // Everyone may write in the folder, so only the file's own mode stands in the way. A rename
    // over the file would need rights on the folder alone, and so would replace a read-only file.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions::fromInt(0x7777)));
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // A trial run with the value the file already holds. It should print nothing; output means the
    // helper cannot be run as the other user, and the test is skipped.
    if (::geteuid() == 0 && WriteAsUser(path, "10") != "")
        GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(WriteAsUser(path, "99"), "Unable to write to " + path + ": Permission denied");
    ExpectUntouched();
}

TEST_F(IniFileFaults, AReadOnlyFolderIsNotWritten) {
    // The reverse case: the file may be written by everyone, but nothing can be created in its
    // folder.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions::fromInt(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions::fromInt(0x5555)));
    if (::geteuid() == 0 && WriteAsUser(path, "10") != "")
        GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(WriteAsUser(path, "99"), "Unable to write to " + path + ": Permission denied");
    ExpectUntouched();
    // Gives the owner write access again, so that the temporary folder can be cleared away.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions::fromInt(0x7700)));
}

TEST_F(IniFileFaults, AMissingFolderIsReported) {
    const QString missing = QDir(dir.path()).filePath("gone/Lunvex.ini");
    IniFile ini(missing);
    // This changes only the text in memory; the missing folder comes to light in Commit.
    ini.WriteInteger("Lunvex", "Left", 1);
    try {
        ini.Commit();
        ADD_FAILURE() << "committed";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.Message, "Unable to write to " + missing + ": No such file or directory");
    }
    ExpectUntouched();
}

// A tiny memory file system, filled up so that the new file cannot be written whole.
class FullDisk : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        // Set before the checks that follow, so that TearDown unmounts even if one of them fails.
        mounted = true;
        path = QDir(dir.path()).filePath("Player.ini");
        // Written while there is still room; the filler then takes the rest.
        WriteFile(path, before);
        QFile filler(QDir(dir.path()).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // flush pushes each block out of QFile's buffer, so a full disk ends the loop at once.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    // Runs before the members are destroyed, so the file system is unmounted before QTemporaryDir
    // removes the folder under it. It also runs after a skipped SetUp, when there is nothing to
    // unmount.
    void TearDown() override {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/full-XXXXXX"};
    bool mounted = false;
    QString path;
    const QByteArray before = "[MR. ACE]\nSTATS3=100\n";
};

TEST_F(FullDisk, AFailedWriteLeavesTheOldFile) {
    // A hundred values of 200 characters make over 20000 bytes, far more than the filled disk can
    // still take.
    IniFile ini(path);
    for (int key = 0; key < 100; ++key)
        ini.WriteString("MR. ACE", QStringLiteral("K%1").arg(key), QString(200, u'v'));
    try {
        ini.Commit();
        ADD_FAILURE() << "committed on a full disk";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.Message, "Unable to write to " + path + ": No space left on device");
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"filler", "Player.ini"}));
}

TEST(KilledSave, TheFileIsAlwaysTheOldOrTheNewOne) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/kill-XXXXXX");
    const QString path = QDir(dir.path()).filePath("Big.ini");
    QByteArray first = "[Data]\n";
    // All keys carry the same value, here generation 0. A file with two different values in it
    // would be a mix of two saves.
    for (int key = 0; key < LoopKeys; ++key)
        first += QStringLiteral("K%1=%2\n").arg(key).arg(LoopValue(0)).toUtf8();
    WriteFile(path, first);

    // The kills must land inside saves, so their window is a few saves long on this machine,
    // however loaded it is.
    unsigned window = 0;
    {
        QProcess writer;
        writer.start(Helper(), {"loop", path});
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        QElapsedTimer clock;
        clock.start();
        // Waits until the first save of the loop can be seen in the file, which measures how long
        // a save takes here.
        while (IniFile(path).ReadString("Data", "K0", "") == LoopValue(0))
            ::usleep(1000);
        // In microseconds: three times the measured milliseconds, and at least 20000. A save of 5
        // ms gives 15000 and is raised to 20000; one of 50 ms gives 150000.
        window = std::max<unsigned>(20000, 3 * 1000 * static_cast<unsigned>(clock.elapsed()));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);
    }
    // Back to generation 0, after the writer has ended and can no longer save over it.
    WriteFile(path, first);

    std::set<int> generations;
    for (int trial = 0; trial < 300; ++trial) {
        QProcess writer;
        writer.start(Helper(), {"loop", path});
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        ::usleep(QRandomGenerator::global()->bounded(window));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);

        const IniFile ini(path);
        const QString value = ini.ReadString("Data", "K0", "");
        // The number before the first dash names the generation. Text that is no number becomes 0,
        // and the comparison with LoopValue then fails.
        const int generation = value.section(u'-', 0, 0).toInt();
        ASSERT_EQ(value, LoopValue(generation)) << "trial " << trial;
        for (int key = 1; key < LoopKeys; ++key)
            ASSERT_EQ(ini.ReadString("Data", QStringLiteral("K%1").arg(key), ""), value)
                << "trial " << trial << " key " << key;
        generations.insert(generation);
        // A killed save leaves its temporary file; it is never the file itself.
        for (const QString& entry : Entries(dir.path()))
            if (entry != "Big.ini")
                QFile::remove(QDir(dir.path()).filePath(entry));
    }
    // If every kill came before the first save, all trials would see generation 0 and the checks
    // above would pass without testing anything.
    EXPECT_GT(generations.size(), 1u) << "the writer never got to save";
}

TEST(TwoCopies, SavingDifferentPlayersLosesNoUpdate) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/two-XXXXXX");
    const QString path = QDir(dir.path()).filePath("Player.ini");
    const int saves = 150;
    QProcess one, two;
    // Both processes rewrite the same file for different players. If one saved from a copy read
    // before the other's save, that other update would be lost.
    one.start(Helper(), {"record", path, "ONE", QString::number(saves)});
    two.start(Helper(), {"record", path, "two", QString::number(saves)});
    ASSERT_TRUE(one.waitForFinished(120000));
    ASSERT_TRUE(two.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardOutput().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardOutput().toStdString();
    for (const QString name : {"ONE", "two"}) {
        ComboTable table = BuiltInPayTable();
        PlayerStats stats{};
        LoadPlayerRecord(path, name, table, stats);
        // Compared with the number of saves each process was asked for, so a lost update shows as
        // a lower count.
        EXPECT_EQ(stats[1], saves) << name.toStdString();
        EXPECT_EQ(table[Nothing].HitCount, 15) << name.toStdString();
    }
}

} // namespace
