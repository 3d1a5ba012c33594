// One player, one running game: the hold on a player's record is had by one holder at a time,
// dies with its process and leaves no file once let go.
#include "game/records/player_hold.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

using Outcome = PlayerHold::Outcome;

} // namespace

TEST(PlayerHold, OneHolderAtATimeForEachNameAndNoFileAfterward) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/hold-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    PlayerHold first, second, other;
    EXPECT_EQ(first.Take(dir.path(), "BOB"), Outcome::Held);
    EXPECT_EQ(second.Take(dir.path(), "BOB"), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    // Names apart in any way are players apart, whatever characters they hold.
    EXPECT_EQ(other.Take(dir.path(), "bob"), Outcome::Held);
    for (const QString& name :
         QStringList{"A/B", "../X", "~0041", QString(32, QChar(0x4E2D)), "   "}) {
        PlayerHold hold;
        EXPECT_EQ(hold.Take(dir.path(), name), Outcome::Held) << name.toStdString();
    }
    EXPECT_EQ(Entries(dir.path()).size(), 2);
    first.Release();
    EXPECT_EQ(second.Take(dir.path(), "BOB"), Outcome::Held);
    second.Release();
    other.Release();
    EXPECT_EQ(Entries(dir.path()), QStringList{});
}

TEST(PlayerHold, DiesWithItsProcessAndTheNextStartRemovesItsFile) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/hold-XXXXXX");
    const QString path = PlayerHoldPath(dir.path(), "ANN");
    QProcess holder;
    // One process that holds the lock, as a game does: the shell becomes the sleep.
    holder.start("sh", {"-c", "exec 9>\"$0\" && flock 9 && echo held && exec sleep 60", path});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    PlayerHold hold;
    EXPECT_EQ(hold.Take(dir.path(), "ANN"), Outcome::HeldElsewhere);
    EXPECT_EQ(RemoveStaleHolds(dir.path()), 0) << "a live hold stays";
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(RemoveStaleHolds(dir.path()), 1);
    EXPECT_EQ(Entries(dir.path()), QStringList{});
    EXPECT_EQ(hold.Take(dir.path(), "ANN"), Outcome::Held);
}
