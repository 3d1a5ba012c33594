#include "rules/strategy_lines.h"

#include <algorithm>

namespace {

// Each pattern's place in the chart, its lines' patterns taken in order; the count of them
// for a pattern the chart leaves out.
std::vector<int> PlaceOfPatterns(const StrategyDeals& deals,
                                 const std::vector<std::vector<HoldPattern>>& rows,
                                 std::vector<int>* lineOfPlace = nullptr) {
    std::vector<HoldPattern> order;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const auto& p : rows[r]) {
            order.push_back(p);
            if (lineOfPlace != nullptr)
                lineOfPlace->push_back(static_cast<int>(r));
        }
    std::vector<int> place(deals.Patterns.size(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        if (const auto at = deals.PatternIndex.find(order[i].Code());
            at != deals.PatternIndex.end())
            place[at->second] = static_cast<int>(i);
    return place;
}

// A deal shows each pattern once: its hold of the first pattern in the chart.
const DealHold& ChartChoiceOf(const StrategyDeals& deals, const StrategyDeal& deal,
                              const std::vector<int>& place) {
    const DealHold* chosen = &deals.Holds[static_cast<std::size_t>(deal.First)];
    for (int h = deal.First + 1; h < deal.First + deal.Count; ++h) {
        const auto& hold = deals.Holds[static_cast<std::size_t>(h)];
        if (place[hold.Pattern] < place[chosen->Pattern])
            chosen = &hold;
    }
    return *chosen;
}

// Patterns that may share a line: the made hands, with the joker or without, or one kind of
// draw, both with the joker or both without.
bool OneKind(const HoldPattern& a, const HoldPattern& b) {
    const auto made = [](PatternKind k) {
        return k <= PatternKind::LowPair && k != PatternKind::AllFive;
    };
    return (made(a.Kind) && made(b.Kind)) || (a.Joker == b.Joker && a.Kind == b.Kind);
}

// The made hands from the highest down, without the joker first.
int MadeRank(const HoldPattern& p) {
    constexpr PatternKind ranks[] = {PatternKind::RoyalFlush,   PatternKind::StraightFlush,
                                     PatternKind::FourOfAKind,  PatternKind::FullHouse,
                                     PatternKind::Flush,        PatternKind::Straight,
                                     PatternKind::ThreeOfAKind, PatternKind::TwoPair,
                                     PatternKind::HighPair,     PatternKind::LowPair};
    const auto at = std::find(std::begin(ranks), std::end(ranks), p.Kind) - std::begin(ranks);
    return 2 * static_cast<int>(at) + (p.Joker ? 1 : 0);
}

// Neighbours of one kind in one line; a line of made hands names them from the highest down,
// as a player reads them.
std::vector<std::vector<HoldPattern>> LinesOf(const std::vector<HoldPattern>& order) {
    std::vector<std::vector<HoldPattern>> rows;
    for (const auto& p : order) {
        if (rows.empty() || !OneKind(rows.back().front(), p))
            rows.emplace_back();
        rows.back().push_back(p);
    }
    for (auto& row : rows)
        if (MadeRank(row.front()) < MadeRank(HoldPattern{}))
            std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) {
                return MadeRank(a) < MadeRank(b);
            });
    return rows;
}

// What leaving out each pattern of the order costs: over the deals it decides, its payout
// less that of the hold the chart gives them without it.
std::vector<std::int64_t> LossOfEachPattern(const StrategyDeals& deals,
                                            const std::vector<HoldPattern>& order) {
    const std::vector<int> place = PlaceOfPatterns(deals, {order});
    std::vector<std::int64_t> loss(order.size());
    for (const auto& deal : deals.Deals) {
        const DealHold* first = nullptr;
        const DealHold* next = nullptr;
        for (int h = deal.First; h < deal.First + deal.Count; ++h) {
            const DealHold* hold = &deals.Holds[static_cast<std::size_t>(h)];
            if (first == nullptr || place[hold->Pattern] < place[first->Pattern]) {
                next = first;
                first = hold;
            } else if (next == nullptr || place[hold->Pattern] < place[next->Pattern]) {
                next = hold;
            }
        }
        const auto at = static_cast<std::size_t>(place[first->Pattern]);
        if (at == order.size())
            continue;
        const bool nextFits =
            next != nullptr && place[next->Pattern] < static_cast<int>(order.size());
        loss[at] += first->Paid - (nextFits ? next->Paid : 0);
    }
    return loss;
}

} // namespace

bool ShareALine(const HoldPattern& a, const HoldPattern& b) {
    return OneKind(a, b);
}

StrategyChart CountStrategyChart(const StrategyDeals& deals,
                                 const std::vector<std::vector<HoldPattern>>& rows) {
    StrategyChart chart;
    chart.Deals = deals.DealCount;
    chart.Units = deals.Units;
    for (const auto& row : rows)
        chart.Lines.push_back(ChartLine{row});
    std::vector<int> lineOf;
    const std::vector<int> place = PlaceOfPatterns(deals, rows, &lineOf);
    std::vector<std::int32_t> exampleWeight(rows.size(), -1);
    for (const auto& deal : deals.Deals) {
        const DealHold& chosen = ChartChoiceOf(deals, deal, place);
        chart.PerfectPaid += deal.BestPaid;
        const auto at = static_cast<std::size_t>(place[chosen.Pattern]);
        if (at == lineOf.size())
            continue; // no line fits: the deal pays nothing by the chart
        chart.ChartPaid += chosen.Paid;
        const auto line = static_cast<std::size_t>(lineOf[at]);
        auto& l = chart.Lines[line];
        l.Decides += deal.Weight;
        l.Cost += deal.BestPaid - chosen.Paid;
        // The example: the deal of the most weight where the line's hold is perfect play's.
        const std::int32_t w = chosen.Paid == deal.BestPaid ? deal.Weight : 0;
        if (w > exampleWeight[line]) {
            exampleWeight[line] = w;
            l.Example = deal.Cards;
            l.ExampleHold = chosen.HoldMask;
        }
    }
    return chart;
}

StrategyChart ChartOfOrder(const StrategyDeals& deals, std::vector<HoldPattern> order,
                           std::size_t maxLines) {
    // While the chart is too long, the pattern of a line of its own that costs least to leave
    // out goes.
    auto rows = LinesOf(order);
    while (rows.size() > maxLines) {
        const auto loss = LossOfEachPattern(deals, order);
        std::size_t cheapest = order.size();
        for (std::size_t i = 0, row = 0; i < order.size(); i += rows[row++].size())
            if (rows[row].size() == 1 && (cheapest == order.size() || loss[i] < loss[cheapest]))
                cheapest = i;
        if (cheapest == order.size())
            break;
        order.erase(order.begin() + static_cast<long>(cheapest));
        rows = LinesOf(order);
    }
    return CountStrategyChart(deals, rows);
}

void ForEachChartHold(const StrategyDeals& deals, const std::vector<ChartLine>& lines,
                      const std::function<void(const StrategyDeal&, std::uint8_t)>& visit) {
    std::vector<std::vector<HoldPattern>> rows;
    for (const auto& l : lines)
        rows.push_back(l.Patterns);
    std::vector<int> lineOf;
    const std::vector<int> place = PlaceOfPatterns(deals, rows, &lineOf);
    for (const auto& deal : deals.Deals) {
        const DealHold& chosen = ChartChoiceOf(deals, deal, place);
        visit(deal, place[chosen.Pattern] == static_cast<int>(lineOf.size()) ? 0 : chosen.HoldMask);
    }
}
