/*
 * Turns strategy charts into rows of text and example hands for display, and supplies the same
 * names and percentages to other windows. ChartRows lists one chart; StrategyRows puts the first
 * hold's chart and the HOLD AGAIN? table under headings and records as it goes where each kind's
 * rows fall. RowOf later uses those records to turn a table choice into a row number, so the order
 * in which rows are added and positions noted must stay in step.
 */
#include "game/advice/strategy_rows.h"

#include "platform/interface_language.h"
#include "rules/hold_pattern_names.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The translation itself says which names to use: a catalogue that turns "ENG" into "ITA" gets the
// Italian ones, and any other result, or no catalogue, the English.
NameLanguage InterfaceNames() {
    //: The language of the strategy chart's line names: ENG or ITA.
    return QCoreApplication::translate("TFM_Strategy", "ENG") == QStringLiteral("ITA")
               ? NameLanguage::Italian
               : NameLanguage::English;
}

// Both arguments are fractions of 1, not percentages. A cost of zero is left out of the text.
QString FiguresText(double decides, double cost) {
    const QString share = ShareText(decides, 4);
    return cost > 0 ? QCoreApplication::translate("TFM_Strategy", "Decides %1, costs %2")
                          .arg(share, ShareText(cost, 5))
                    : QCoreApplication::translate("TFM_Strategy", "Decides %1").arg(share);
}

// A row of words alone.
ChartRow Words(ChartRow::Kind kind, const QString& name, const QString& figures = {}) {
    ChartRow row;
    row.Type = kind;
    row.Name = name;
    row.Figures = figures;
    return row;
}

// A line with its example hand.
ChartRow Dealt(const QString& number, const Hand& example, std::uint8_t hold,
               const std::vector<HoldPattern>& patterns, const QString& figures) {
    // The values are given by position and so depend on the order of ChartRow's members.
    return {ChartRow::Kind::Line, number, example, hold, ChartLineName(patterns), figures};
}

void AddChartLines(std::vector<ChartRow>& rows, const StrategyChart& chart) {
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        const ChartLine& line = chart.Lines[i];
        // The casts make these divisions of fractions: 25 decided of 1,000 deals is 0.025, shown
        // as "2.5000 %".
        rows.push_back(Dealt(QString::number(i + 1), line.Example, line.ExampleHold, line.Patterns,
                             FiguresText(static_cast<double>(line.Decides) / chart.Deals,
                                         static_cast<double>(line.Cost) / chart.Share())));
    }
}

} // namespace

QString ChartLineName(const std::vector<HoldPattern>& patterns) {
    return QString::fromStdString(RowName(patterns, InterfaceNames()));
}

QString HoldAgainKindText(const HoldAgainRow& row) {
    return QString::fromStdString(HoldAgainKindName(row, InterfaceNames()));
}

QString ShareText(double share, int decimals) {
    if (share > 0 && QString::number(share * 100, 'f', decimals).toDouble() == 0)
        return QStringLiteral("< ") +
               InterfaceLanguage::Decimal(std::pow(10.0, -decimals), decimals) +
               QStringLiteral(" %");
    return InterfaceLanguage::Decimal(share * 100, decimals) + QStringLiteral(" %");
}

std::vector<ChartRow> ChartRows(const StrategyChart& chart) {
    std::vector<ChartRow> rows;
    AddChartLines(rows, chart);
    return rows;
}

int ThreeDealRows::RowOf(const HoldAgainChoice& choice) const {
    if (choice.Row < 0)
        return -1;
    const auto row = static_cast<std::size_t>(choice.Row);
    return choice.TakeThirdDeal() ? TakeLine[row] + choice.Line : CollectLine[row];
}

ThreeDealRows StrategyRows(const ThreeDealChart& chart) {
    ThreeDealRows shown;
    std::vector<ChartRow>& rows = shown.Rows;
    // The number the next row added will have, so it must be read before the push. The first
    // heading is row 0, which makes FirstHoldLine 1.
    const auto at = [&rows] { return static_cast<int>(rows.size()); };
    rows.push_back(Words(ChartRow::Kind::Heading,
                         QCoreApplication::translate("TFM_Strategy", "The first hold")));
    shown.FirstHoldLine = at();
    AddChartLines(rows, chart.FirstHold);
    rows.push_back(Words(ChartRow::Kind::Heading,
                         QCoreApplication::translate(
                             "TFM_Strategy", "HOLD AGAIN?, by the hand the second deal made")));
    for (const HoldAgainRow& kind : chart.HoldAgain.Rows) {
        const QString figures = FiguresText(kind.Collect.Share, kind.Collect.Cost);
        // KindLine, TakeLine and CollectLine gain one entry each for every row of the table, on
        // both paths through the loop; RowOf relies on this to index them by the table's row.
        shown.KindLine.push_back(at());
        if (kind.Take.empty()) {
            // A kind that always collects takes one line.
            shown.TakeLine.push_back(at());
            shown.CollectLine.push_back(at());
            rows.push_back(Words(ChartRow::Kind::Plain,
                                 //: At HOLD AGAIN?, a hand of this kind collects.
                                 QCoreApplication::translate("TFM_Strategy", "%1: collect")
                                     .arg(HoldAgainKindText(kind)),
                                 figures));
            continue;
        }
        rows.push_back(Words(ChartRow::Kind::Subheading, HoldAgainKindText(kind)));
        shown.TakeLine.push_back(at());
        for (const HoldAgainLine& line : kind.Take)
            rows.push_back(Dealt(QString(), line.Example, line.ExampleHold, line.Patterns,
                                 FiguresText(line.Figures.Share, line.Figures.Cost)));
        // Where every hand of the kind shows a line, none collects.
        const bool collects = kind.Collect.Share > 0;
        // A kind whose subheading is row 40 and which has two take lines gets TakeLine 41 and
        // CollectLine 43.
        shown.CollectLine.push_back(collects ? at() : -1);
        if (collects)
            rows.push_back(Words(ChartRow::Kind::Plain,
                                 //: At HOLD AGAIN?, a hand of this kind that shows none of the
                                 //: lines above it collects.
                                 QCoreApplication::translate("TFM_Strategy", "Otherwise collect"),
                                 figures));
    }
    return shown;
}
