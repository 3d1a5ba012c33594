/*
 * Checks the statistics dialog both filled directly through ShowStats and opened by the Stats
 * button of a table. Column and Labels turn a grid or the row of figures into a string list, so
 * that order and content are compared in one step. On the button's path the dialog is modal and
 * the click does not return until it closes, so OpenFromTable has to queue the reading and the
 * closing click before it presses the button.
 */
#include "game/dialogs/tfm_stats.h"
#include "game/table/tfm_main.h"
#include "platform/zoom.h"
#include "rules/pay_table.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The heading in row 0 is included, so a full grid gives eleven texts. Every row must have an item
// in column 0, since the pointer is used without a check.
QStringList Column(const QTableWidget* grid) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->item(row, 0)->text();
    return texts;
}

QStringList Labels(const TFM_Stats& stats) {
    QStringList texts;
    for (QLabel* label : stats.StatLabels)
        texts << label->text();
    return texts;
}

// Presses Stats on the table and reads the dialog while it is open, then closes it with Ok.
TFM_Stats& OpenFromTable(TFM_Main& table, TFM_Stats& stats, std::function<void()> read) {
    // The table opens whatever dialog this pointer names, so it is set to the caller's before the
    // press.
    table.FM_Stats = &stats;
    bool seen = false;
    // A timer of zero delay fires once an event loop runs, which here is the loop of the modal
    // dialog. The locals captured by reference are still alive then, because the click below has
    // not returned.
    QTimer::singleShot(0, &stats, [&] {
        seen = stats.isVisible();
        read();
        QTest::mouseClick(stats.BT_Close, Qt::LeftButton);
    });
    QTest::mouseClick(table.BT_Stats, Qt::LeftButton);
    EXPECT_TRUE(seen) << "the dialog was shown modally";
    EXPECT_FALSE(stats.isVisible());
    return stats;
}

} // namespace

TEST(StatsDialog, ShowsTheTableWithTheBestCombinationFirst) {
    TFM_Stats stats;
    ComboTable combos = BuiltInPayTable();
    // Each combination gets a count that tells its index, 100 for index 0 up to 109 for index 9.
    // The history column must then run downwards from 109, which shows that row r holds index 10 -
    // r.
    for (int i = 0; i < ComboCount; ++i)
        combos[i].HitCount = std::int16_t(100 + i);
    stats.ShowStats(QStringLiteral("MR. ACE"), combos, {40, 12, 3, 20, -17});
    EXPECT_EQ(stats.windowTitle(), QStringLiteral("MR. ACE statistics ..."));
    EXPECT_EQ(Column(stats.GRD_Stats1),
              QStringList({"COMBINATION", "Royal flush", "Straight flush", "Four of a kind",
                           "Full house", "Flush", "Straight", "Three of a kind", "Two pair",
                           "Jacks or better", "Nothing"}));
    EXPECT_EQ(Column(stats.GRD_Stats2), QStringList({"MULT", "X 50", "X 40", "X 30", "X 10", "X 7",
                                                     "X 5", "X 3", "X 2", "X 1", "X 0"}));
    EXPECT_EQ(Column(stats.GRD_Stats3), QStringList({"HIST", "109", "108", "107", "106", "105",
                                                     "104", "103", "102", "101", "100"}));
    EXPECT_EQ(Labels(stats), QStringList({"40", "12", "3", "20", "-17"}));
}

TEST(StatsDialog, TheLongestFiguresShowWholeAtEveryZoom) {
    // The largest number has ten digits and the smallest has ten and a minus sign, so these are
    // the widest texts a 32-bit figure can give.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        TFM_Stats stats;
        stats.ShowStats(QStringLiteral("X"), BuiltInPayTable(), {most, most, most, most, least});
        stats.show();
        for (QLabel* label : stats.StatLabels) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
            // A label wide enough for its text could still stick out of its parent and be cut
            // there, so its right edge is checked too.
            EXPECT_LE(label->geometry().right(), label->parentWidget()->contentsRect().right());
        }
    }
    // The zoom outlives this test, so it is set back for those that run after it.
    SetZoom(1);
}

TEST(StatsDialog, GridsTakeNoInputButStayLegible) {
    TFM_Stats stats;
    stats.ShowStats(QStringLiteral("X"), BuiltInPayTable(), {0, 0, 0, 0, 0});
    stats.show();
    for (QTableWidget* grid : {stats.GRD_Stats1, stats.GRD_Stats2, stats.GRD_Stats3}) {
        EXPECT_FALSE(grid->isEnabled());
        // Row 10 is the last of eleven, the heading being row 0.
        const QRect last = grid->visualRect(grid->model()->index(10, 0));
        EXPECT_EQ(last.height(), 16) << "a 16-pixel cell beside its line";
        EXPECT_LE(last.bottom(), grid->viewport()->height()) << "all eleven rows show";
    }
    // The multipliers are drawn navy, not in the grey of disabled text.
    const QImage image = stats.GRD_Stats2->grab().toImage();
    int navy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            navy += image.pixelColor(x, y) == QColor(0, 0, 128);
    EXPECT_GT(navy, 50);
}

TEST(StatsButton, ShowsTheLiveFiguresWithEarningsThatMayBeNegative) {
    struct Case {
        const char* what;
        std::int32_t high, hands, credits, spent;
        QStringList labels;
    };
    // The last label is credits less credits spent: 3 - 40 gives -37. In the wrapping case
    // 2147483647 + 10 is 2147483657, and taking off 2 to the power 32 leaves -2147483639.
    const Case cases[] = {
        {"reset record", 0, 0, 0, 0, {"0", "0", "0", "0", "0"}},
        {"after a new game", 0, 0, 10, 10, {"0", "0", "10", "10", "0"}},
        {"lost money", 55, 31, 3, 40, {"55", "31", "3", "40", "-37"}},
        {"earnings beyond 32 bits wrap",
         0,
         0,
         std::numeric_limits<std::int32_t>::max(),
         -10,
         {"0", "0", "2147483647", "-10", "-2147483639"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFM_Main table;
        TFM_Stats stats;
        table.PlayerName = QStringLiteral("BOB");
        table.ComboTable = BuiltInPayTable();
        table.ComboTable[TwoPair].HitCount = 7;
        table.HighScore = c.high;
        table.TotalHands = c.hands;
        table.Credits = c.credits;
        table.CreditsSpent = c.spent;
        table.show();
        OpenFromTable(table, stats, [&] {
            EXPECT_EQ(stats.windowTitle(), QStringLiteral("BOB statistics ..."));
            EXPECT_EQ(Labels(stats), c.labels);
            // Two pair stands in row 8 because the best combination comes first under the heading.
            // The 7 shows that the counts come from this table's own ComboTable.
            EXPECT_EQ(stats.GRD_Stats3->item(8, 0)->text(), QStringLiteral("7"));
        });
    }
}
