// "How am I doing": the return charted point by point as the figures say, in blocks at every
// zoom, read out by a screen reader, and opened from Your play on the player's own hands.
#include "game/advice/tfm_how_am_i_doing.h"
#include "game/advice/tfm_your_play.h"
#include "game/display/line_chart.h"
#include "platform/zoom.h"
#include "rules/known_hand_ends.h"
#include "rules/return_track.h"
#include "tests/support/table_play.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Hands of the 52-card game of two deals, stake 1: every third pays 2, perfect play's figures
// are a little better.
std::vector<HandLine> Hands(int n) {
    std::vector<HandLine> hands;
    for (int i = 0; i < n; ++i)
        hands.push_back({1767225600 + i,
                         "MR. ACE",
                         {},
                         1,
                         1,
                         i % 3 == 0 ? TwoPair : Nothing,
                         i % 3 == 0 ? 2 : 0,
                         HandJudged{0.6, 0.7, 1}});
    return hands;
}

TEST(HowAmIDoing, ChartsEachReturnWhereItsFigureLiesInBlocksAtEveryZoom) {
    TFM_HowAmIDoing window(nullptr);
    window.ShowHowAmIDoing("MR. ACE", Hands(60), {}, {9, 8, 10});
    EXPECT_EQ(window.windowTitle(), "MR. ACE - how am I doing");
    EXPECT_EQ(window.LAB_Game->text(), "52 cards, two deals: your return over 60 hands judged");
    const double deviation =
        SpreadOf(KnownHandEnds(false, false), MultipliersOf(BuiltInPayTable())).Deviation;
    const auto track = ReturnTrack(Hands(60), deviation);
    EXPECT_DOUBLE_EQ(track.back().Paid, 40.0 / 60);
    const LineChart& chart = *window.CHT_Return;
    const QImage& picture = chart.Picture();
    const int last = chart.ColumnOf(59, 60);
    EXPECT_EQ(picture.pixel(last, chart.RowOf(track.back().Best)), 0xFFC00000);
    EXPECT_EQ(picture.pixel(last, chart.RowOf(track.back().Paid)), 0xFF000080);
    // Luck's band lies about perfect play's line, grey where no line crosses it.
    const int middle = chart.ColumnOf(30, 60);
    EXPECT_EQ(picture.pixel(middle, chart.RowOf(track[30].High) + 1), LineChart::BandColour);
    EXPECT_EQ(picture.pixel(middle, chart.RowOf(track[30].High) - 2), LineChart::Background);
    EXPECT_TRUE(
        window.LAB_Summary->text().startsWith("Your cards paid 66.7\u00A0% per credit staked; "
                                              "perfect play's decisions return 70.0\u00A0%"))
        << window.LAB_Summary->text().toStdString();
    EXPECT_TRUE(chart.accessibleName().contains(window.LAB_Summary->text()));
    EXPECT_EQ(window.CHT_Credits->accessibleName(),
              "Your credits in this run, hand by hand: 3 hands, now 10 credits, at most 10, at "
              "least 0.");
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        window.show();
        for (LineChart* shown : {window.CHT_Return, window.CHT_Credits}) {
            const QImage grabbed = shown->grab().toImage();
            ASSERT_EQ(grabbed.size(), shown->Picture().size() * zoom);
            for (int y = 0; y < grabbed.height(); ++y)
                for (int x = 0; x < grabbed.width(); ++x)
                    ASSERT_EQ(grabbed.pixel(x, y), shown->Picture().pixel(x / zoom, y / zoom));
        }
        if (qEnvironmentVariableIsSet("STATS_SHOT"))
            window.grab().save(QStringLiteral("/tmp/doing_%1.png").arg(zoom));
    }
    SetZoom(1);
}

TEST(HowAmIDoing, OpensFromYourPlayOnThePlayersHandsOfTheGameInPlay) {
    TablePlay t(30);
    t->RunHands = Hands(5);
    HandLine joker = Hands(1)[0];
    joker.Options[UseJokers] = true; // another game: not counted
    t->RunHands.push_back(joker);
    t->RunCredits = {29, 28, 30};
    t.Key('p');
    ASSERT_NE(t->FM_YourPlay, nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(t->FM_HowAmIDoing, nullptr);
        seen = t->FM_HowAmIDoing->isVisible();
        EXPECT_EQ(t->FM_HowAmIDoing->LAB_Game->text(),
                  "52 cards, two deals: your return over 5 hands judged");
        EXPECT_EQ(t->FM_HowAmIDoing->LAB_Credits->text(),
                  "Your credits in this run, hand by hand: 3 hands");
        t->FM_HowAmIDoing->BT_Close->click();
    });
    t->FM_YourPlay->BT_HowAmIDoing->click();
    EXPECT_TRUE(seen);
}

} // namespace
