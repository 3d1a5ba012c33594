// The real Lunvex program, run as a process from a copy of the distribution folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process has a handler of its own for SIGTERM yet (bit 14 of SigCgt).
bool CatchesTerm(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Program, SigtermWhileThePlayerDialogIsOpenStillSavesAsQuitDoes) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/program-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP",
                             "BRUSH.BMP", "BRUSH1.BMP"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, dir.filePath(name)));

    QProcess game;
    game.start(dir.filePath("Lunvex"), {});
    ASSERT_TRUE(game.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CatchesTerm(game.processId()); }, 30000));
    EXPECT_FALSE(QFile::exists(dir.filePath("Player.ini")));
    ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(Read(dir.filePath("Player.ini")).startsWith("[MR. ACE]\r\nCOMBO0=0,0,0\r\n"));
    EXPECT_TRUE(Read(dir.filePath("Lunvex.ini")).contains("Left=196\nTop=70"));
}
