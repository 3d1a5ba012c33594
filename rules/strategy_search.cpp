#include "rules/strategy_search.h"

#include "rules/strategy_search_order.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Two starts: the patterns by their average payout where they can be held, the highest first;
// or by what holding them gives up on average against perfect play, the least first.
std::vector<int> StartOrder(const StrategyDeals& deals, bool byLoss) {
    const std::size_t n = deals.Patterns.size();
    std::vector<long double> paid(n);
    std::vector<long double> weight(n);
    for (const auto& deal : deals.Deals)
        for (int h = deal.First; h < deal.First + deal.Count; ++h) {
            const auto& hold = deals.Holds[static_cast<std::size_t>(h)];
            paid[hold.Pattern] += hold.Paid - (byLoss ? deal.BestPaid : 0);
            weight[hold.Pattern] += deal.Weight;
        }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return paid[static_cast<std::size_t>(a)] / weight[static_cast<std::size_t>(a)] >
               paid[static_cast<std::size_t>(b)] / weight[static_cast<std::size_t>(b)];
    });
    return order;
}

} // namespace

StrategyChart MakeStrategyChart(const StrategyDeals& deals, std::size_t maxLines) {
    // The search ends where no single move gains, which depends on where it starts: the better
    // of two starts' charts, the shorter between charts that pay alike. A chart too long to
    // learn is cut down two ways: by leaving out its cheapest lines, or by moving patterns into
    // their neighbours' lines or out of the chart for the least loss per line and searching
    // again within the limit.
    OrderSearch search(deals);
    std::optional<StrategyChart> best;
    const auto keep = [&] {
        std::vector<bool> decides(deals.Patterns.size());
        for (std::size_t d = 0; d < deals.Deals.size(); ++d)
            decides[deals.Holds[static_cast<std::size_t>(search.FirstHold(static_cast<int>(d)))]
                        .Pattern] = true;
        std::vector<HoldPattern> order;
        for (const int p : search.Patterns())
            if (decides[static_cast<std::size_t>(p)])
                order.push_back(deals.Patterns[static_cast<std::size_t>(p)]);
        StrategyChart chart = ChartOfOrder(deals, order, maxLines);
        if (!best || chart.ChartPaid > best->ChartPaid ||
            (chart.ChartPaid == best->ChartPaid && chart.Lines.size() < best->Lines.size()))
            best = std::move(chart);
    };
    for (const bool byLoss : {false, true}) {
        search.Start(StartOrder(deals, byLoss));
        do {
            while (search.MovePass()) {
            }
        } while (search.SwapPass(8));
        keep();
        search.CountDecided();
        if (search.LineCount() <= maxLines)
            continue;
        while (search.LineCount() > maxLines && search.CutLine()) {
        }
        do {
            while (search.MovePass(maxLines)) {
            }
        } while (search.SwapPass(8, maxLines));
        keep();
    }
    return *best;
}
