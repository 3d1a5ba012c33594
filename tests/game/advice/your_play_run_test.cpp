// The whole program: judged holds and the warning's setting kept from one run to the next,
// beside the player records, which keep their form.
#include "game/lunvex_windows.h"
#include "game/records/play_record.h"
#include "platform/ini_file.h"
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the whole program on a private copy of its files and checks what one run leaves on disk for
// the next. SetUp fills a temporary directory and switches the card pause off; Start builds every
// window on that directory and presses Play, and Quit leaves through the real button with its
// question answered by OK. Between runs nothing but the files carries state, so the tests play,
// quit, and then read the files or start a second set of windows on the same directory.
class YourPlayRun : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name :
             {"Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, Path(name)));
        QFile settings(Path("Lunvex.ini"));
        ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
        shippedSettings = settings.readAll();
        // No card pause, so that the run takes no time.
        shippedSettings.replace("XDelayFlag=1", "XDelayFlag=0");
        // Truncating also moves the write position back to the start, so the changed text replaces
        // the old one instead of following it.
        settings.resize(0);
        settings.write(shippedSettings);
    }

    QString Path(const QString& name) const { return dir.path() + u'/' + name; }

    // A file that cannot be opened reads as empty, so a check that some text is absent also passes
    // when the file does not exist.
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        // New files have CR LF line ends; the tests read their lines.
        return file.open(QIODevice::ReadOnly) ? file.readAll().replace("\r\n", "\n") : QByteArray();
    }

    std::unique_ptr<LunvexWindows> Start() const {
        auto windows = std::make_unique<LunvexWindows>(dir.path() + u'/');
        // The click is queued before Start because it can be delivered only once an event loop
        // runs there. The lambda refers to the local pointer, so it must have run before this
        // function returns.
        QTimer::singleShot(0, &windows->FM_Player,
                           [&] { QTest::mouseClick(windows->FM_Player.BT_Play, Qt::LeftButton); });
        EXPECT_TRUE(windows->Start());
        return windows;
    }

    static void Quit(TFM_Main& table) {
        MessageLog log(MessageResult::Ok);
        TablePlay::Click(table.BT_Quit);
        EXPECT_FALSE(table.isVisible());
    }

    // A new game, a bet of one and a royal flush held without its ten.
    static void ThrowAwayARoyal(TFM_Main& table) {
        TablePlay::Click(table.BT_NewGame);
        TablePlay::Click(table.BT_Bet);
        // The seed is set last before the deal, so that the five cards come from it.
        RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == RoyalFlush; });
        TablePlay::Click(table.BT_Deal);
        for (int slot = 0; slot < 5; ++slot)
            if (RankOf(table.Cards[slot]) != 9)
                TablePlay::Click(table.HoldButtons[slot]);
        // With the warning on, this click is held back and the hand stays in tsHolding; the caller
        // must click Deal once more to draw.
        TablePlay::Click(table.BT_Deal);
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/yourplay-XXXXXX"};
    QByteArray shippedSettings;
};

TEST_F(YourPlayRun, ARunWithoutJudgedHoldsWritesNoNewFileOrKey) {
    auto windows = Start();
    Quit(windows->FM_Main);
    EXPECT_FALSE(QFile::exists(Path(PlayRecordFileName)));
    EXPECT_FALSE(Read("Lunvex.ini").contains("HoldWarning"));
}

TEST_F(YourPlayRun, JudgedHoldsAndTheWarningAreKeptForTheNextRun) {
    {
        // The first set of windows is destroyed at the end of this block, so the second run can
        // know only what the files hold.
        auto windows = Start();
        TFM_Main& table = windows->FM_Main;
        QTest::keyClick(&table, 'w');
        ThrowAwayARoyal(table);
        ASSERT_EQ(table.State, tsHolding) << "the warning held the draw back";
        TablePlay::Click(table.BT_Deal);
        Quit(table);
    }
    const QByteArray record = Read("Player.ini");
    EXPECT_TRUE(record.startsWith("[MR. ACE]\nCOMBO0=")) << "the record keeps its form";
    EXPECT_FALSE(record.contains("Mistake"));
    EXPECT_TRUE(Read("Lunvex.ini").contains("\nHoldWarning=1"));
    const QByteArray plays = Read(PlayRecordFileName);
    EXPECT_TRUE(plays.startsWith("[MR. ACE]\nDecisions=1\nMistakes=1\nStaked=1\n")) << plays.data();

    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    EXPECT_TRUE(table.HoldWarning);
    EXPECT_EQ(table.YourPlay.AllRuns.Mistakes, 1);
    EXPECT_EQ(table.YourPlay.ThisRun.Decisions, 0);
    ASSERT_EQ(table.YourPlay.Recent.size(), 1u);
    // The royal flush pays 50 and the four cards kept are worth 83 / 47 on average: (50 * 47 - 83)
    // / 47 = 2267 / 47, about 48.234 stakes.
    EXPECT_DOUBLE_EQ(table.YourPlay.Recent[0].Cost, 2267.0 / 47);
    QTest::keyClick(&table, 'w');
    Quit(table);
    EXPECT_TRUE(Read("Lunvex.ini").contains("\nHoldWarning=0"));
    EXPECT_EQ(Read(PlayRecordFileName), plays) << "nothing judged, nothing written";
}

TEST_F(YourPlayRun, AnUnreadableFileIsReportedPlayedWithAndLeftAsItIs) {
    // Larger than the INI file reads.
    const QByteArray damaged =
        "[MR. ACE]\nDecisions=5\n; " + QByteArray(qsizetype(IniFile::MaxFileBytes), 'x') + "\n";
    {
        QFile file(Path(PlayRecordFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // The log must exist before Start, since the error is reported while the program starts. Quit
    // puts its own log on top of this one for its question.
    MessageLog log;
    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Kind, MessageKind::Error);
    EXPECT_TRUE(log.Messages[0].Text.endsWith(".\nThis run's judged holds will not be saved."))
        << log.Messages[0].Text.toStdString();
    ThrowAwayARoyal(table);
    EXPECT_EQ(table.YourPlay.ThisRun.Mistakes, 1) << "the run is judged all the same";
    Quit(table);
    EXPECT_EQ(Read(PlayRecordFileName), damaged);
    EXPECT_TRUE(Read("Player.ini").startsWith("[MR. ACE]\n")) << "the record is saved";
}

} // namespace
