// The "Fair play" window: the verdict in words for counts inside and outside chance's band,
// each bar as long as its share at every zoom, the figures a screen reader reads, and the F
// key, the table's menu and the statistics dialog opening it on the player's hands.
#include "game/advice/fair_play_text.h"
#include "game/advice/tfm_fair_play.h"
#include "game/display/share_bar.h"
#include "platform/zoom.h"
#include "rules/known_hand_ends.h"
#include "tests/support/table_play.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <numeric>

#include <gtest/gtest.h>

namespace {

std::array<double, ComboCount> TwoDealShares() {
    const HandEnds& ends = KnownHandEnds(false, false);
    std::array<double, ComboCount> shares{};
    for (int c = 0; c < ComboCount; ++c)
        shares[c] = ClassShare(ends, c);
    return shares;
}

// Hands of the 52-card game of two deals, counts[c] of class c.
std::vector<HandLine> Hands(const std::array<std::int64_t, ComboCount>& counts) {
    std::vector<HandLine> hands;
    for (int c = 0; c < ComboCount; ++c)
        for (std::int64_t n = 0; n < counts[c]; ++n)
            hands.push_back({1767225600, "MR. ACE", {}, 1, 1, static_cast<HandClass>(c), 0, {}});
    return hands;
}

// About as often as chance has it over 1,240 hands of the 52-card game.
constexpr std::array<std::int64_t, ComboCount> Likely{698, 244, 155, 90, 18, 18, 14, 3, 0, 0};

TEST(FairPlayText, SaysWhetherEveryCombinationIsWithinWhatChanceAllows) {
    struct Case {
        std::array<std::int64_t, ComboCount> Counts;
        const char* Verdict;
    };
    auto above = Likely, below = Likely, both = Likely;
    above[Nothing] -= 20, above[FullHouse] = 34;
    below[Nothing] += 14, below[FullHouse] = 0;
    both[Nothing] -= 40, both[JacksOrBetter] += 60, both[TwoPair] = 135;
    const Case cases[] = {
        {Likely, "All within what chance allows over 1,240 hands."},
        {above, "Full house: 34 where 7 to 22 were likely."},
        {below, "Full house: 0 where 7 to 22 were likely."},
        {both, "Jacks or better: 304 where 216 to 271 were likely; Nothing: 658 where 664 to 732 "
               "were likely."},
        {{}, "No hand of this game has been played yet."},
    };
    for (const Case& c : cases) {
        const std::int64_t hands =
            std::accumulate(c.Counts.begin(), c.Counts.end(), std::int64_t{0});
        EXPECT_EQ(FairPlayVerdict(FairPlayRows(c.Counts, TwoDealShares()), hands), c.Verdict);
    }
}

// The length of the bar's own colour along its middle row, in device pixels.
int BarPixels(const QImage& shown, QRgb colour) {
    int n = 0;
    for (int x = 0; x < shown.width(); ++x)
        n += shown.pixel(x, shown.height() / 2) == colour;
    return n;
}

TEST(FairPlayWindow, EachBarIsAsLongAsItsShareAtEveryZoomAndReadsAsItsFigures) {
    auto counts = Likely;
    counts[FullHouse] = 34;
    counts[Nothing] -= 20;
    TFM_FairPlay window(nullptr);
    window.ShowFairPlay("MR. ACE", Hands(counts), {});
    EXPECT_EQ(window.windowTitle(), "MR. ACE - fair play");
    EXPECT_EQ(window.CBX_Game->currentText(), "52 cards, two deals: 1,240 hands");
    EXPECT_EQ(window.LAB_Verdict->text(), "Full house: 34 where 7 to 22 were likely.");
    const int fullHouse = RoyalFlush - FullHouse; // rows run from the royal flush down
    EXPECT_EQ(window.LAB_Names[fullHouse]->text(), "Full house");
    EXPECT_EQ(window.LAB_Counts[fullHouse]->text(), "34");
    EXPECT_EQ(window.LAB_Likely[fullHouse]->text(), "7-22");
    EXPECT_EQ(window.BAR_Shares[fullHouse]->accessibleName(),
              "Full house: 34 of 1,240 hands, 2.74 %; perfect play 1.13 %; likely 7 to 22.");
    // Every bar's figures are there for a screen reader, among the window's own.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(reader, nullptr);
    QStringList named;
    const auto collect = [&](auto& self, QAccessibleInterface* node) -> void {
        named << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            self(self, node->child(i));
    };
    collect(collect, reader);
    for (const ShareBar* bar : window.BAR_Shares)
        EXPECT_TRUE(named.contains(bar->accessibleName())) << bar->accessibleName().toStdString();
    // The whole width stands for the largest share shown: the most likely count of Nothing.
    const double scale = LikelyCounts(1240, TwoDealShares()[Nothing]).High / 1240.0;
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        window.show();
        for (int row = 0; row < ComboCount; ++row) {
            const auto c = static_cast<HandClass>(RoyalFlush - row);
            ShareBar& bar = *window.BAR_Shares[row];
            const QImage shown = bar.grab().toImage();
            ASSERT_EQ(shown.size(), bar.Picture().size() * zoom);
            EXPECT_DOUBLE_EQ(bar.ShownScale(), scale);
            const QRgb colour = c == FullHouse ? ShareBar::OutsideColour : ShareBar::BarColour;
            EXPECT_EQ(BarPixels(shown, colour),
                      zoom * ShareLength(counts[c] / 1240.0, scale, bar.Picture().width()))
                << "row " << row;
            // Each designed pixel is a zoom x zoom block.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), bar.Picture().pixel(x / zoom, y / zoom));
        }
        if (qEnvironmentVariableIsSet("STATS_SHOT"))
            window.grab().save(QStringLiteral("/tmp/fair_%1.png").arg(zoom));
    }
    SetZoom(1);
}

TEST(FairPlayWindow, OpensFromTheKeyTheMenuAndTheStatisticsOnThePlayersHands) {
    TablePlay t(30);
    t->RunHands = Hands(Likely);
    int opened = 0;
    const auto expectOpen = [&] {
        QTimer::singleShot(0, [&] {
            ASSERT_NE(t->FM_FairPlay, nullptr);
            EXPECT_TRUE(t->FM_FairPlay->isVisible());
            EXPECT_EQ(t->FM_FairPlay->LAB_Verdict->text(),
                      "All within what chance allows over 1,240 hands.");
            ++opened;
            t->FM_FairPlay->BT_Close->click();
        });
    };
    expectOpen();
    t.Key('f');
    EXPECT_EQ(opened, 1);
    TFM_Stats& stats = *t.stats;
    QTimer::singleShot(0, [&] {
        expectOpen();
        stats.BT_FairPlay->click();
        stats.BT_Close->click();
    });
    t->BT_Stats->click();
    EXPECT_EQ(opened, 2);
}

} // namespace
