// The file of judged holds: what a save stores, what a load gives back, and the players it
// keeps apart.
#include "game/records/play_record.h"
#include "rules/play_figures_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the file of judged holds from both sides: figures are saved and loaded again, or the
// file's text is written by hand to see what a load makes of it. Figures always builds the same
// figures for the same number, so a test can call it again for the expected values instead of
// keeping them. Mistakes are compared through MistakeText, the form in which the file stores them.
// Where line ends matter the tests compare the raw bytes, elsewhere text with plain line feeds.
class PlayRecordFile : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath(PlayRecordFileName);
    }

    QByteArray Raw(const QString& name) const {
        QFile file(QDir(dir.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // New files have CR LF line ends; the tests read their lines.
    QByteArray Read(const QString& name) const { return Raw(name).replace("\r\n", "\n"); }

    // Opened without text mode, so the line feeds given here reach the file unchanged.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Figures whose every number differs: n decisions, of which the first few were mistakes.
    static PlayFigures Figures(int n) {
        PlayFigures figures;
        for (int i = 0; i < n; ++i) {
            JudgedHold hold;
            // The fifth card runs from 4 to 43 and so never repeats one of the first four.
            hold.Cards = {0, 1, 2, 3, static_cast<CardCode>(4 + i % 40)};
            hold.Stake = 1 + i % 20;
            hold.HeldMask = static_cast<std::uint8_t>(i % 32);
            hold.BestMask = 31;
            hold.Kind = static_cast<Decision>(i % 2);
            hold.BestValue = 1.5 + i;
            // The first three holds are mistakes that cost 1.25 each, for example 1.5 against 0.25
            // when i is 0; from the fourth on the cost is 0.
            hold.PlayedValue = i < 3 ? 0.25 + i : hold.BestValue;
            hold.Cost = hold.BestValue - hold.PlayedValue;
            hold.BestSecondStakes = hold.Kind == Decision::FirstHold ? 0.25 : 0;
            hold.Choices = {{31, hold.BestValue}, {hold.HeldMask, hold.PlayedValue}};
            // A hold is counted once as a decision here and goes into its hand's reckoning
            // separately. The hand is judged twice, yet seven rounds must give Decisions=7, not
            // 14.
            figures.Count(hold);
            HandReckoning hand;
            hand.Judged(hold);
            // The hand's last decision played as perfect play would.
            JudgedHold last = hold;
            last.Kind = Decision::LastHold;
            last.PlayedValue = last.BestValue;
            last.Cost = 0;
            hand.Judged(last);
            if (i % 4 == 1)
                hand.SecondStakePaid();
            figures.CountHand(hand);
        }
        return figures;
    }

    static void ExpectSameMistakes(const PlayFigures& a, const PlayFigures& b) {
        // Stops at unequal sizes, since the loop indexes both lists by the length of the first.
        ASSERT_EQ(a.Recent.size(), b.Recent.size());
        for (std::size_t n = 0; n < a.Recent.size(); ++n)
            EXPECT_EQ(MistakeText(a.Recent[n]), MistakeText(b.Recent[n]));
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/plays-XXXXXX"};
    QString path;
};

TEST_F(PlayRecordFile, ASaveReadsBackAsAllRunsWithANewRunFromZero) {
    // Loading from a missing file gives zeros and must not create the file.
    EXPECT_EQ(LoadPlayRecord(path, "MR. ACE").AllRuns.Decisions, 0);
    EXPECT_FALSE(QFile::exists(path));

    const PlayFigures saved = Figures(7);
    SavePlayRecord(path, "MR. ACE", saved);
    const PlayFigures back = LoadPlayRecord(path, "MR. ACE");
    EXPECT_EQ(back.AllRuns, saved.AllRuns);
    // The saved figures had seven decisions in their run, and the file records them under
    // RunDecisions, but a load begins a new run at zero.
    EXPECT_EQ(back.ThisRun, PlayTotals{});
    ExpectSameMistakes(back, saved);

    const QByteArray text = Read(PlayRecordFileName);
    // Staked=36 is the stakes 1 to 7, which make 28, plus the second stakes of the hands where i
    // is 1 and 5, 2 and 6 more.
    EXPECT_TRUE(text.startsWith("[MR. ACE]\nDecisions=7\nMistakes=3\nStaked=36\n")) << text.data();
    EXPECT_TRUE(text.contains("\nRunDecisions=7\nRunMistakes=3\n"));
    EXPECT_TRUE(text.contains(
        "\nMistake1=" + QByteArray::fromStdString(MistakeText(saved.Recent[0])) + "\n"));
    // Three mistakes fill the first three places; the others, up to the fiftieth, are written
    // empty.
    EXPECT_TRUE(text.contains("\nMistake4=\n"));
    EXPECT_TRUE(text.endsWith("\nMistake50=\n"));
}

TEST_F(PlayRecordFile, PlayersAreKeptApartAndNothingElseChanges) {
    // A comment, a value that is no mistake and plain line feeds: saves for other players must
    // leave all of it as it stands.
    const QByteArray other = "; kept\n[OTHER]\nDecisions=99\nMistake1=anything\n\n";
    Write(PlayRecordFileName, other);
    const QByteArray record = "[BOB]\nCOMBO0=1,0,0\n";
    Write("Player.ini", record);
    // Names that differ only in case, or hold characters with a meaning in the file. Written as it
    // stands, the one with a line break would open the section of OTHER.
    const QString names[] = {"BOB",  "bob",        "Bob", "[OTHER]",          "A=B",
                             "~BOB", "X]\n[OTHER", "  ",  "\xc3\xa9t\xc3\xa9"};
    for (int n = 0; n < 9; ++n)
        SavePlayRecord(path, names[n], Figures(n + 1));
    // Loading begins only after all nine saves, so a player whose section was overwritten by a
    // later one is found out. Each has a different number of decisions, 1 to 9.
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(names[n].toStdString());
        const PlayFigures back = LoadPlayRecord(path, names[n]);
        EXPECT_EQ(back.AllRuns, Figures(n + 1).AllRuns);
        ExpectSameMistakes(back, Figures(n + 1));
    }
    EXPECT_EQ(LoadPlayRecord(path, "OTHER").AllRuns.Decisions, 99);
    EXPECT_TRUE(LoadPlayRecord(path, "OTHER").Recent.empty()) << "no mistake the game wrote";
    EXPECT_TRUE(Raw(PlayRecordFileName).startsWith(other)) << "byte for byte";
    EXPECT_EQ(Raw("Player.ini"), record);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"Decisions.ini", "Decisions.ini.lock", "Player.ini"}));
}

TEST_F(PlayRecordFile, ClearedFiguresLeaveNoEarlierMistakeBehind) {
    SavePlayRecord(path, "JOE", Figures(5));
    // The first save left three mistakes in the file; saving none has to empty their places, or
    // the next load would bring them back.
    SavePlayRecord(path, "JOE", PlayFigures{});
    const PlayFigures back = LoadPlayRecord(path, "JOE");
    EXPECT_EQ(back.AllRuns.Decisions, 0);
    EXPECT_TRUE(back.Recent.empty());
}

TEST_F(PlayRecordFile, ValuesTheGameNeverWritesCountAsNothing) {
    // Each value breaks a different rule: more mistakes than decisions, a negative stake, a word,
    // a number beyond the range of a double, a hexadecimal one. Mistake1 holds the jack of spades
    // twice and is dropped; Mistake2 is sound and becomes the only recent mistake.
    Write(PlayRecordFileName, "[JOE]\nDecisions=4\nMistakes=12\nStaked=-5\nPlayed=lots\n"
                              "Best=1e999\nCostStakes=0x10\nMistake1=AS KS QS JS JS,1,2,3,4,5,6\n"
                              "Mistake2=AS KS QS JS 10S,1234,12345,2,0.5,49.5,50\n");
    const PlayFigures back = LoadPlayRecord(path, "JOE");
    EXPECT_EQ(back.AllRuns.Decisions, 4);
    EXPECT_EQ(back.AllRuns.Mistakes, 4) << "never more mistakes than decisions";
    EXPECT_EQ(back.AllRuns.Staked, 0);
    EXPECT_EQ(back.AllRuns.PlayedReturn, 0);
    EXPECT_EQ(back.AllRuns.BestReturn, 0);
    EXPECT_EQ(back.AllRuns.CostStakes, 0);
    ASSERT_EQ(back.Recent.size(), 1u);
    EXPECT_EQ(back.Recent[0].Stake, 2);
}

// What a game that judged only the last hold of each hand wrote: no kind, no choices and no
// stakes of perfect play of its own.
TEST_F(PlayRecordFile, TheRecordsOfEarlierGamesLoad) {
    Write(PlayRecordFileName, "[JOE]\nDecisions=3\nMistakes=1\nStaked=12\nPlayed=30\nBest=36\n"
                              "CostStakes=1.5\nCostCredits=6\n"
                              "Mistake1=AS KS QS JS 10S,1234,12345,4,1.5,48.5,50\n");
    const PlayFigures back = LoadPlayRecord(path, "JOE");
    EXPECT_EQ(back.AllRuns.Staked, 12);
    // The text has no BestStaked, so perfect play takes over the 12 staked: 36 / 12 gives 3 and 30
    // / 12 gives 2.5. Best less the 6 credits of cost is 30 as well, so the stored figures agree.
    EXPECT_EQ(back.AllRuns.BestStaked, 12);
    EXPECT_DOUBLE_EQ(back.AllRuns.BestRate(), 3);
    EXPECT_DOUBLE_EQ(back.AllRuns.PlayedRate(), 2.5);
    ASSERT_EQ(back.Recent.size(), 1u);
    EXPECT_EQ(back.Recent[0].Kind, Decision::LastHold);
    EXPECT_TRUE(back.Recent[0].Choices.empty());
    EXPECT_EQ(back.Recent[0].PlayedValue, 48.5);
}

// A game before this one counted the player's return of a three-deal hand from its last
// decision and perfect play's from its first: without a mistake they read the same now.
TEST_F(PlayRecordFile, AnEarlierThreeDealReturnReadsAsPerfectPlayLessTheCost) {
    // The stored 1.207 must not survive the load: with a cost of 0, the player's return is the 2.4
    // of perfect play.
    Write(PlayRecordFileName, "[JOE]\nDecisions=2\nMistakes=0\nStaked=2\nPlayed=1.207\n"
                              "Best=2.4\nCostStakes=0\nCostCredits=0\nBestStaked=1.8\n");
    const PlayFigures back = LoadPlayRecord(path, "JOE");
    EXPECT_EQ(back.AllRuns.PlayedRate(), back.AllRuns.BestRate());
    // Saving what was loaded shows that the new reckoning also reaches the file, not just the
    // figures in memory.
    SavePlayRecord(path, "JOE", back);
    EXPECT_TRUE(Read(PlayRecordFileName).contains("\nPlayed=2.4\n"));
}

} // namespace
