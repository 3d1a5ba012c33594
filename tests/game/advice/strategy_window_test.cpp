// The "Strategy" window: the chart of the run's deck from the table's key and menu, its line
// of the hand dealt marked while the hand waits for its hold.
#include "game/advice/chart_list.h"
#include "game/advice/choice_text.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_strategy.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "rules/hold_pattern_names.h"
#include "rules/shipped_charts.h"
#include "tests/support/table_play.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

TEST(StrategyWindow, ShowsTheRunsChartAndMarksTheLineOfTheHandDealt) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        TablePlay t(100, joker);
        t.LoadDisplay();
        t.Key('R');
        ASSERT_NE(t->FM_Strategy, nullptr);
        TFM_Strategy& s = *t->FM_Strategy;
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Strategy"));
        EXPECT_EQ(s.LAB_Caption->text().contains(QStringLiteral("53")), joker);
        const StrategyChart& chart = ShippedChart(joker);
        EXPECT_EQ(s.LST_Lines->height(),
                  Zoomed(ChartList::RowHeight) * static_cast<int>(chart.Lines.size()));
        EXPECT_TRUE(s.LAB_Figures->text().contains(QString::number(chart.Return() * 100, 'f', 4) +
                                                   QStringLiteral(" %")));
        EXPECT_EQ(s.LST_Lines->Marked(), -1) << "no hand dealt";

        // Hands whose lines lie far apart in the chart: each is marked and scrolled to.
        for (const std::uint32_t seed : {7u, 1234u, 99u}) {
            RandSeed = seed;
            TablePlay::Click(t->BT_Bet);
            TablePlay::Click(t->BT_Deal);
            ASSERT_EQ(t->State, tsHolding);
            const ChartChoice choice = ChartHold(chart.Lines, t->Cards);
            EXPECT_EQ(s.LST_Lines->Marked(), choice.Line);
            const int top = s.SCR_Lines->verticalScrollBar()->value();
            const int rowTop = Zoomed(ChartList::RowHeight) * choice.Line;
            EXPECT_LE(top, rowTop);
            EXPECT_GE(top + s.SCR_Lines->viewport()->height(), rowTop);
            TablePlay::Click(t->BT_Deal);
            EXPECT_EQ(s.LST_Lines->Marked(), -1) << "the hold is made";
            if (t->State == tsDoubleOffer)
                TablePlay::Click(t->BT_Collect);
        }
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    }
}

TEST(StrategyWindow, MarksNoLineWhereAThirdDealMayFollow) {
    // With credits for a second stake the first hold is a three-deal one; without, the hand
    // has two deals and the chart is its own.
    for (const std::int32_t credits : {100, 1}) {
        SCOPED_TRACE(credits);
        TablePlay t(credits, false, true);
        t.LoadDisplay();
        t.Key('R');
        ASSERT_NE(t->FM_Strategy, nullptr);
        RandSeed = 7;
        TablePlay::Click(t->BT_Bet);
        TablePlay::Click(t->BT_Deal);
        ASSERT_EQ(t->State, tsHolding);
        EXPECT_EQ(t->FM_Strategy->LST_Lines->Marked(),
                  credits == 1 ? ChartHold(ShippedChart(false).Lines, t->Cards).Line : -1);
        EXPECT_NE(t->FM_Strategy->LAB_Rule->text().indexOf(QStringLiteral("third deal")), -1);
    }
}

TEST(StrategyWindow, TheMenuOpensItAndItsNamesFollowTheLanguage) {
    TablePlay t(100);
    t.LoadDisplay();
    const QList<QAction*> items = t->TableMenu->actions();
    const auto item = std::find_if(items.begin(), items.end(), [](QAction* a) {
        return a->text().startsWith(QStringLiteral("Strategy\t"));
    });
    ASSERT_NE(item, items.end());
    (*item)->trigger();
    ASSERT_NE(t->FM_Strategy, nullptr);
    EXPECT_TRUE(t->FM_Strategy->isVisible());
    // The names follow the interface's language, as soon as it changes.
    InterfaceLanguage::Install(QStringLiteral("ITA"), QStringLiteral(LUNVEX_DIST_DIR),
                               {QStringLiteral("lunvex")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->FM_Strategy->LST_Lines->Name(0).toStdString(),
              RowName(ShippedChart(false).Lines.front().Patterns, NameLanguage::Italian));
    EXPECT_EQ(t->FM_Strategy->LST_Lines->Name(0),
              QStringLiteral("Scala reale, scala colore, colore o scala"));
    EXPECT_EQ(t->FM_Strategy->windowTitle(), QStringLiteral("Strategia"));
    InterfaceLanguage::Install(InterfaceLanguage::Source, QStringLiteral(LUNVEX_DIST_DIR),
                               {QStringLiteral("lunvex")});
}

TEST(StrategyWindow, EachMistakeOfALastHoldSaysWhatTheChartHolds) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        TablePlay t(100, joker);
        // A high pair thrown away: a mistake in every deck.
        RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == JacksOrBetter; },
                           joker ? 53 : 52);
        TablePlay::Click(t->BT_Bet);
        TablePlay::Click(t->BT_Deal);
        const Hand dealt = t->Cards;
        TablePlay::Click(t->BT_Deal);
        ASSERT_EQ(t->YourPlay.Recent.size(), 1u);
        const JudgedHold& mistake = t->YourPlay.Recent.front();
        const auto& lines = ShippedChart(joker).Lines;
        const ChartChoice chart = ChartHold(lines, dealt);
        EXPECT_EQ(ChartHoldText(mistake, t->DeckSize),
                  QStringLiteral("The chart holds %1: line %2, %3")
                      .arg(ChoiceText(chart.HoldMask))
                      .arg(chart.Line + 1)
                      .arg(ChartLineName(lines[static_cast<std::size_t>(chart.Line)].Patterns)));
        EXPECT_NE(chart.HoldMask, 0) << "the pair, held";
        JudgedHold first = mistake;
        first.Kind = Decision::FirstHold;
        EXPECT_TRUE(ChartHoldText(first, t->DeckSize).isEmpty());
    }
}
