// The "Strategy" window: the strategy of the run's game from the table's key and menu, the line
// of the hand dealt marked while the hand waits for the decision it makes, and what "Your play"
// says the strategy does with each mistake's cards.
#include "game/advice/chart_list.h"
#include "game/advice/choice_text.h"
#include "game/advice/mistake_list.h"
#include "game/advice/strategy_rows.h"
#include "game/advice/tfm_strategy.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "rules/draw_pays.h"
#include "rules/first_deal_holds.h"
#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/shipped_charts.h"
#include "rules/shipped_three_deal_charts.h"
#include "tests/support/table_play.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Plays hands at a real table by key and click, and compares what the window marks and says with
// answers worked out directly from the shipped charts and the hold evaluator. The helpers supply
// these expected answers: the pay sums that settle ties, the table's choice at HOLD AGAIN?, and
// the row marked. The tests share the generator's state, RandSeed, which has to be set before the
// deal it is meant to decide. Each hand must be brought back to betting before the next one can be
// bet and dealt.
const Multipliers& GamePays() {
    static const Multipliers pays = MultipliersOf(BuiltInPayTable());
    return pays;
}

// Flags are indexed by card code, and only the five cards given are marked. That matches the
// table's deck only while no card has been discarded.
UsedCardFlags UsedBy(const Hand& cards) {
    UsedCardFlags used{};
    for (const CardCode c : cards)
        used[static_cast<std::size_t>(c)] = true;
    return used;
}

// The pay sums of a first deal's holds over the second, which break the chart's ties, counted
// apart from the game's evaluator.
std::array<std::int64_t, 32> FirstDealPaySums(const Hand& cards, std::int16_t deckSize) {
    // The sums come back one for each of the 32 ways to hold five cards, so the array can be
    // indexed by hold mask.
    const DrawCounts& counts = GameDrawCounts(deckSize);
    return FirstDealHolds(counts, DrawPays(counts, GamePays()), GamePays()).PaySums(cards);
}

// The table's choice for five cards that stand at HOLD AGAIN? as they were dealt, all five held.
HoldAgainChoice TableChoiceAsDealt(const Hand& cards, bool joker) {
    // UsedBy(cards) is enough here because all five were held: nothing was thrown away at the
    // second deal, so every other card can still be drawn.
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(joker ? 53 : 52), cards, UsedBy(cards), GamePays());
    // Indexed by hold mask like the outcomes: sums[0b01111], for one, is the pay sum of holding
    // the first four cards.
    std::array<std::int64_t, 32> sums{};
    for (std::size_t hold = 0; hold < sums.size(); ++hold)
        sums[hold] = outcomes[hold].PaySum;
    return HoldAgainByTable(ShippedThreeDealChart(joker).Chart.HoldAgain, cards, &sums);
}

// Needs a marked row. Marked() is -1 when there is none, which the cast turns into a huge index
// that at() answers with an exception, so callers check Marked() first.
const ChartRow& MarkedRow(const TFM_Strategy& s) {
    return s.LST_Lines->Shown().at(static_cast<std::size_t>(s.LST_Lines->Marked()));
}

// Compares in zoomed pixels, as the scroll bar counts them. The bottom of the marked row is taken
// as the top of the row after it, so for the last row RowTop is asked for the index one past the
// end.
void ExpectMarkedInView(const TFM_Strategy& s) {
    const int top = s.SCR_Lines->verticalScrollBar()->value();
    const int rowTop = Zoomed(s.LST_Lines->RowTop(s.LST_Lines->Marked()));
    EXPECT_LE(top, rowTop);
    EXPECT_GE(top + s.SCR_Lines->viewport()->height(),
              Zoomed(s.LST_Lines->RowTop(s.LST_Lines->Marked() + 1)));
}

// Takes a fraction and gives four decimals: 0.9954 becomes "99.5400 %". QString::number writes a
// decimal point whatever the locale.
QString PercentOf(double share) {
    return QString::number(share * 100, 'f', 4) + QStringLiteral(" %");
}

} // namespace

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
        // One row of equal height for each chart line: the two-deal list has no headings, so a
        // row's index is also its line's index.
        EXPECT_EQ(s.LST_Lines->height(),
                  Zoomed(ChartList::RowHeight) * static_cast<int>(chart.Lines.size()));
        EXPECT_TRUE(s.LAB_Figures->text().contains(PercentOf(chart.Return())));
        EXPECT_EQ(s.LST_Lines->Marked(), -1) << "no hand dealt";

        // Hands whose lines lie far apart in the chart: each is marked and scrolled to.
        for (const std::uint32_t seed : {7u, 1234u, 99u}) {
            // Set anew for each hand, since dealing moves the generator on; the same three hands
            // then come up on every run.
            RandSeed = seed;
            TablePlay::Click(t->BT_Bet);
            TablePlay::Click(t->BT_Deal);
            ASSERT_EQ(t->State, tsHolding);
            const ChartChoice choice = ChartHold(chart.Lines, t->Cards);
            // The line index can be compared with the row directly, which the three-deal list,
            // with its headings, does not allow.
            EXPECT_EQ(s.LST_Lines->Marked(), choice.Line);
            ExpectMarkedInView(s);
            TablePlay::Click(t->BT_Deal);
            EXPECT_EQ(s.LST_Lines->Marked(), -1) << "the hold is made";
            // A draw that wins stops at the double offer. Collecting ends the hand, so that the
            // next pass can bet.
            if (t->State == tsDoubleOffer)
                TablePlay::Click(t->BT_Collect);
        }
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    }
}

TEST(StrategyWindow, AThreeDealRunShowsTheFirstHoldChartAndTheHoldAgainTable) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        TablePlay t(1000, joker, true);
        t.LoadDisplay();
        t.Key('R');
        ASSERT_NE(t->FM_Strategy, nullptr);
        const TFM_Strategy& s = *t->FM_Strategy;
        const ChartList& list = *s.LST_Lines;
        const ThreeDealChart& chart = ShippedThreeDealChart(joker).Chart;
        EXPECT_TRUE(s.LAB_Caption->text().contains(QStringLiteral("three deals")));
        EXPECT_EQ(s.LAB_Caption->text().contains(QStringLiteral("53")), joker);

        // Under a heading each, the chart's lines in order, then every kind of second hand with
        // its lines and its collect line; a kind that always collects in one line.
        std::vector<std::pair<ChartRow::Kind, QString>> expected{{ChartRow::Kind::Heading, {}}};
        // The expected rows are built in the order the list must show them, so the size of the
        // vector at any point is the index of the next row.
        for (const ChartLine& line : chart.FirstHold.Lines)
            expected.emplace_back(ChartRow::Kind::Line, ChartLineName(line.Patterns));
        expected.emplace_back(ChartRow::Kind::Heading, QString());
        std::vector<int> takeAt;
        std::vector<int> collectAt;
        for (const HoldAgainRow& row : chart.HoldAgain.Rows) {
            // A kind with no lines to deal again on gets no subheading; its name goes into its
            // single plain row below.
            if (!row.Take.empty())
                expected.emplace_back(ChartRow::Kind::Subheading, HoldAgainKindText(row));
            // Taken after the subheading, so it is the row of the kind's first line. With 20
            // first-hold lines, the headings are rows 0 and 21, the first kind's subheading is 22
            // and its lines start at 23; if it has three, its collect row is 26.
            takeAt.push_back(static_cast<int>(expected.size()));
            for (const HoldAgainLine& line : row.Take)
                expected.emplace_back(ChartRow::Kind::Line, ChartLineName(line.Patterns));
            // Where every hand of the kind shows a line, none collects.
            const bool collects = row.Take.empty() || row.Collect.Share > 0;
            // The -1 keeps collectAt in step with the chart's rows, so that both vectors can be
            // indexed by the kind's number.
            collectAt.push_back(collects ? static_cast<int>(expected.size()) : -1);
            if (collects)
                expected.emplace_back(ChartRow::Kind::Plain,
                                      row.Take.empty() ? HoldAgainKindText(row) : QString());
        }
        // Stops the test on a different count, since the loop below reads Shown() by the index of
        // the expected rows.
        ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
        int height = 0;
        for (std::size_t n = 0; n < expected.size(); ++n) {
            const ChartRow& row = list.Shown()[n];
            EXPECT_EQ(row.Type, expected[n].first) << n;
            // Headings, and collect rows under a subheading, are expected with an empty string,
            // which any name contains: for these only the row's type is really checked.
            EXPECT_TRUE(row.Name.contains(expected[n].second)) << n;
            // Row heights are added unzoomed and the total is zoomed once, because the rows here
            // are of several types.
            height += row.Height();
        }
        EXPECT_EQ(list.height(), Zoomed(height));
        const DrawCounts& counts = GameDrawCounts(t->DeckSize);
        // Both returns must appear in the figures: that of perfect play and that of playing by the
        // chart, each per credit staked.
        for (const ThreeDealSums* sums : {&chart.Perfect, &chart.ByChart})
            EXPECT_TRUE(s.LAB_Figures->text().contains(
                PercentOf(ThreeDealReturnOf(counts, *sums).PerCreditStaked())));
        EXPECT_EQ(list.Marked(), -1) << "no hand dealt";

        // A hand the table deals again, then one it collects, all five held at the first hold so
        // that the second deal leaves it as dealt: marked at both decisions.
        for (const bool take : {true, false}) {
            SCOPED_TRACE(take ? "dealt again" : "collected");
            RandSeed = SeedFor(
                [&](const Hand& h) { return TableChoiceAsDealt(h, joker).TakeThirdDeal() == take; },
                t->DeckSize);
            TablePlay::Click(t->BT_Bet);
            TablePlay::Click(t->BT_Deal);
            ASSERT_EQ(t->State, tsHolding);
            // The sums are passed to ChartHold so that holds the chart leaves tied are settled as
            // the window settles them; without them the expected line could differ.
            const auto paySums = FirstDealPaySums(t->Cards, t->DeckSize);
            const ChartChoice first = ChartHold(chart.FirstHold.Lines, t->Cards, &paySums);
            ASSERT_GE(first.Line, 0);
            ASSERT_GE(list.Marked(), 0);
            EXPECT_EQ(MarkedRow(s).Number, QString::number(first.Line + 1));
            EXPECT_EQ(MarkedRow(s).Name,
                      ChartLineName(
                          chart.FirstHold.Lines[static_cast<std::size_t>(first.Line)].Patterns));
            ExpectMarkedInView(s);

            t.HoldAll();
            TablePlay::Click(t->BT_Deal);
            ASSERT_EQ(t->State, tsHoldAgain);
            const HoldAgainChoice again = TableChoiceAsDealt(t->Cards, joker);
            ASSERT_GE(again.Row, 0);
            const auto kind = static_cast<std::size_t>(again.Row);
            // again.Line counts within its kind, so it is added to the kind's first line row; a
            // collected hand marks the kind's collect row instead.
            EXPECT_EQ(list.Marked(), take ? takeAt[kind] + again.Line : collectAt[kind]);
            ExpectMarkedInView(s);
            // Collect is pressed even where the table would deal again. Either choice ends the
            // decision, and this one ends the hand without a third deal.
            TablePlay::Click(t->BT_Collect);
            EXPECT_EQ(list.Marked(), -1) << "the choice is made";
            if (t->State == tsDoubleOffer)
                TablePlay::Click(t->BT_Collect);
            ASSERT_EQ(t->State, tsBetting);
        }
    }
}

// The only credit goes on the bet, which leaves nothing for the second stake of a third deal. The
// window changes to the two-deal chart for this hand alone and back again once the hold is made.
TEST(StrategyWindow, AHandWithoutTheCreditsForAThirdDealHoldsByTheTwoDealChart) {
    TablePlay t(1, false, true);
    t.LoadDisplay();
    t.Key('R');
    ASSERT_NE(t->FM_Strategy, nullptr);
    const TFM_Strategy& s = *t->FM_Strategy;
    EXPECT_TRUE(s.LAB_Caption->text().contains(QStringLiteral("three deals")));
    RandSeed = 7;
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHolding);
    EXPECT_TRUE(s.LAB_Caption->text().contains(QStringLiteral("two deals")));
    EXPECT_NE(s.LAB_Rule->text().indexOf(QStringLiteral("third deal")), -1);
    // The list now holds the two-deal chart, without headings, so row and line index agree again.
    EXPECT_EQ(s.LST_Lines->Marked(), ChartHold(ShippedChart(false).Lines, t->Cards).Line);
    TablePlay::Click(t->BT_Deal);
    EXPECT_TRUE(s.LAB_Caption->text().contains(QStringLiteral("three deals")));
}

TEST(StrategyWindow, TheMenuOpensItAndItsNamesFollowTheLanguage) {
    TablePlay t(100);
    t.LoadDisplay();
    const QList<QAction*> items = t->TableMenu->actions();
    const auto item = std::find_if(items.begin(), items.end(), [](QAction* a) {
        // The tab separates the item's name from its shortcut, so matching up to it rules out an
        // item whose name merely begins with the same word.
        return a->text().startsWith(QStringLiteral("Strategy\t"));
    });
    ASSERT_NE(item, items.end());
    (*item)->trigger();
    ASSERT_NE(t->FM_Strategy, nullptr);
    EXPECT_TRUE(t->FM_Strategy->isVisible());
    // The names follow the interface's language, as soon as it changes.
    InterfaceLanguage::Install(QStringLiteral("ITA"), QStringLiteral(LUNVEX_DIST_DIR),
                               {QStringLiteral("lunvex")});
    // No event loop runs here, so posted language-change events would stay in the queue and the
    // names would still be the old ones. The null receiver delivers them to every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->FM_Strategy->LST_Lines->Name(0).toStdString(),
              RowName(ShippedChart(false).Lines.front().Patterns, NameLanguage::Italian));
    EXPECT_EQ(t->FM_Strategy->LST_Lines->Name(0),
              QStringLiteral("Scala reale, scala colore, colore o scala"));
    EXPECT_EQ(t->FM_Strategy->windowTitle(), QStringLiteral("Strategia"));
    // The language belongs to the whole process: left in Italian, it would break other tests that
    // compare English texts. The checks since the change are EXPECTs, which go on after a failure,
    // so this line is still reached.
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
        // A copy, because the draw that follows replaces the cards in t->Cards, while the mistake
        // is about the hand as it was dealt.
        const Hand dealt = t->Cards;
        // Deal is pressed with nothing held, so all five cards are thrown away, the pair among
        // them.
        TablePlay::Click(t->BT_Deal);
        // Must hold before front() is called: a hold judged free of cost would leave the list
        // empty.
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
    }
}

// At HOLD AGAIN?, collecting where the table deals again and dealing again where it collects,
// each where perfect play does as the table does: the mistake says what the table does, and the
// same cards held first say what the first-hold chart holds.
TEST(StrategyWindow, EachMistakeOfAThreeDealHandSaysWhatTheStrategyDoes) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        const std::int16_t deck = joker ? 53 : 52;
        const ThreeDealChart& strategy = ShippedThreeDealChart(joker).Chart;
        for (const bool take : {true, false}) {
            SCOPED_TRACE(take ? "the table deals again" : "the table collects");
            TablePlay t(100, joker, true);
            RandSeed = SeedFor(
                [&](const Hand& h) {
                    // The seed has to satisfy both the table and exact play. If the two disagreed,
                    // going against the table could be the best play, no mistake would be
                    // recorded, and the search for one below would fail.
                    const HoldAgainChoice table = TableChoiceAsDealt(h, joker);
                    if (table.TakeThirdDeal() != take)
                        return false;
                    const HoldOutcomes outcomes =
                        EvaluateHolds(GameDrawCounts(deck), h, UsedBy(h), GamePays());
                    // Judged as if the hand were collected at stake 1, only to learn the best
                    // choice: BestMask is the one field read, and CollectChoice in it means that
                    // perfect play collects.
                    const JudgedHold judged =
                        JudgeThirdDeal(outcomes, GamePays()[EvaluateHand(h)], h, CollectChoice, 1);
                    return (judged.BestMask != CollectChoice) == take;
                },
                deck);
            TablePlay::Click(t->BT_Bet);
            TablePlay::Click(t->BT_Deal);
            const Hand dealt = t->Cards;
            t.HoldAll();
            TablePlay::Click(t->BT_Deal);
            ASSERT_EQ(t->State, tsHoldAgain);
            // Does the opposite of the table, so that the decision is recorded as a mistake.
            TablePlay::Click(take ? t->BT_Collect : t->BT_Deal);
            // Searched for by kind, since holding all five at the first hold may be a mistake too
            // and stand in the same list.
            const auto mistake =
                std::find_if(t->YourPlay.Recent.begin(), t->YourPlay.Recent.end(),
                             [](const JudgedHold& m) { return m.Kind == Decision::ThirdDeal; });
            ASSERT_NE(mistake, t->YourPlay.Recent.end());
            const HoldAgainChoice table = TableChoiceAsDealt(dealt, joker);
            const HoldAgainRow& row = strategy.HoldAgain.Rows[static_cast<std::size_t>(table.Row)];
            // Only the arm chosen is evaluated, so Take is not indexed by table.Line where the
            // table collects and there is no line to name.
            EXPECT_EQ(ChartHoldText(*mistake, t->DeckSize),
                      take ? QStringLiteral("The table deals again holding %1: %2")
                                 .arg(ChoiceText(table.HoldMask),
                                      ChartLineName(
                                          row.Take[static_cast<std::size_t>(table.Line)].Patterns))
                           : QStringLiteral("The table collects: %1").arg(HoldAgainKindText(row)));

            // A copy of the record with only its kind changed gives a first-hold mistake on the
            // same cards, without waiting for a first hold to be judged. The one in the list stays
            // as it was.
            JudgedHold first = *mistake;
            first.Kind = Decision::FirstHold;
            const auto paySums = FirstDealPaySums(dealt, deck);
            // The expected line comes from the first-hold chart of three deals, not the two-deal
            // chart, though the wording of the text is the same for both.
            const ChartChoice chart = ChartHold(strategy.FirstHold.Lines, dealt, &paySums);
            EXPECT_EQ(
                ChartHoldText(first, t->DeckSize),
                QStringLiteral("The chart holds %1: line %2, %3")
                    .arg(ChoiceText(chart.HoldMask))
                    .arg(chart.Line + 1)
                    .arg(ChartLineName(
                        strategy.FirstHold.Lines[static_cast<std::size_t>(chart.Line)].Patterns)));
        }
    }
}
