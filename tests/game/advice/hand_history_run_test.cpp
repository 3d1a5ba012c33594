// The whole program: each hand played leaves a line in the history at the close, with its
// judged figures, and the next run reads the player's hands back.
#include "game/lunvex_windows.h"
#include "game/records/hand_history.h"
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class HandHistoryRun : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name :
             {"Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, Path(name)));
        QFile settings(Path("Lunvex.ini"));
        ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
        QByteArray text = settings.readAll();
        text.replace("XDelayFlag=1", "XDelayFlag=0");
        settings.resize(0);
        settings.write(text);
    }

    QString Path(const QString& name) const { return dir.path() + u'/' + name; }

    std::unique_ptr<LunvexWindows> Start() const {
        auto windows = std::make_unique<LunvexWindows>(dir.path() + u'/');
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

    // A bet of stake, the first deal held as it is, and any win collected.
    static void PlayHand(TFM_Main& table, int stake, std::uint32_t seed) {
        for (int i = 0; i < stake; ++i)
            TablePlay::Click(table.BT_Bet);
        RandSeed = seed;
        TablePlay::Click(table.BT_Deal);
        TablePlay::Click(table.BT_Deal);
        if (table.State == tsDoubleOffer)
            TablePlay::Click(table.BT_Collect);
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/history-XXXXXX"};
};

TEST_F(HandHistoryRun, EachHandEndsInALineWithItsJudgedFigures) {
    std::vector<HandClass> finals;
    PlayTotals judged;
    {
        auto windows = Start();
        TFM_Main& table = windows->FM_Main;
        TablePlay::Click(table.BT_NewGame);
        for (const std::uint32_t seed : {11u, 12u, 13u}) {
            PlayHand(table, 2, seed);
            finals.push_back(static_cast<HandClass>(table.ComboIndex));
        }
        judged = table.YourPlay.ThisRun;
        Quit(table);
    }
    const HandHistory history = ReadHandHistory(Path(HandHistoryFileName));
    ASSERT_EQ(history.Hands.size(), 3u);
    double played = 0, best = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const HandLine& hand = history.Hands[i];
        EXPECT_EQ(hand.Player, "MR. ACE");
        EXPECT_EQ(hand.Stake, 2);
        EXPECT_EQ(hand.StakesPaid, 1);
        EXPECT_EQ(hand.Final, finals[i]);
        EXPECT_EQ(hand.Paid, 2 * BuiltInPayTable()[finals[i]].Multiplier);
        ASSERT_TRUE(hand.Judged);
        played += hand.Judged->Played;
        best += hand.Judged->Best;
        EXPECT_DOUBLE_EQ(hand.Judged->BestStaked, 2);
    }
    EXPECT_DOUBLE_EQ(played, judged.PlayedReturn);
    EXPECT_DOUBLE_EQ(best, judged.BestReturn);

    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    PlayHand(table, 1, 14);
    const auto hands = table.PlayerHands();
    ASSERT_EQ(hands.size(), 4u) << "three of the run before, one of this";
    EXPECT_EQ(hands[3].Stake, 1);
    Quit(table);
    EXPECT_EQ(ReadHandHistory(Path(HandHistoryFileName)).Hands.size(), 4u);
}

} // namespace
