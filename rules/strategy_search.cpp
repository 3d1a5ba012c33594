#include "rules/strategy_search.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int None = -1;

// The patterns in order, and for every deal the two of its holds that come first.
class OrderSearch {
  public:
    explicit OrderSearch(const StrategyDeals& deals)
        : Deals(deals), PatternCount(static_cast<int>(deals.Patterns.size())),
          HoldDeal(deals.Holds.size()), HoldsOf(static_cast<std::size_t>(PatternCount)),
          First(deals.Deals.size(), None), Second(deals.Deals.size(), None) {
        for (std::size_t d = 0; d < deals.Deals.size(); ++d) {
            const auto& deal = deals.Deals[d];
            for (int h = deal.First; h < deal.First + deal.Count; ++h) {
                HoldDeal[static_cast<std::size_t>(h)] = static_cast<int>(d);
                HoldsOf[deals.Holds[static_cast<std::size_t>(h)].Pattern].push_back(h);
            }
        }
    }

    void Start(std::vector<int> order) {
        Order = std::move(order);
        Place.assign(static_cast<std::size_t>(PatternCount), 0);
        for (int i = 0; i < PatternCount; ++i)
            Place[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] = i;
        for (std::size_t d = 0; d < Deals.Deals.size(); ++d)
            FindFirstTwo(static_cast<int>(d));
    }

    // Moves each pattern to its best place while that gains; true when some move gained.
    bool MovePass() {
        bool gained = false;
        std::vector<std::int64_t> step(static_cast<std::size_t>(PatternCount) + 1);
        for (int p = 0; p < PatternCount; ++p) {
            std::fill(step.begin(), step.end(), 0);
            const int at = Place[static_cast<std::size_t>(p)];
            // Put at place k of the others, p decides a deal where k is above its best other.
            for (const int h : HoldsOf[static_cast<std::size_t>(p)]) {
                const int d = HoldDeal[static_cast<std::size_t>(h)];
                const int other = First[static_cast<std::size_t>(d)] == h
                                      ? Second[static_cast<std::size_t>(d)]
                                      : First[static_cast<std::size_t>(d)];
                const auto& o = Deals.Holds[static_cast<std::size_t>(other)];
                int r = Place[o.Pattern];
                if (r > at)
                    --r;
                const std::int64_t gain = Deals.Holds[static_cast<std::size_t>(h)].Paid - o.Paid;
                step[0] += gain;
                step[static_cast<std::size_t>(r) + 1] -= gain;
            }
            std::int64_t sum = 0;
            std::int64_t best = 0;
            std::int64_t here = 0;
            int bestPlace = at;
            for (int k = 0; k < PatternCount; ++k) {
                sum += step[static_cast<std::size_t>(k)];
                if (k == at)
                    here = sum;
                if (k == 0 || sum > best) {
                    best = sum;
                    bestPlace = k;
                }
            }
            if (best > here) {
                MoveTo(p, bestPlace);
                gained = true;
            }
        }
        return gained;
    }

    // Swaps patterns up to `reach` places apart where that gains; true when some swap gained.
    bool SwapPass(int reach) {
        bool gained = false;
        for (int i = 0; i < PatternCount; ++i)
            for (int j = i + 2; j < std::min(PatternCount, i + 1 + reach); ++j) {
                const int p = Order[static_cast<std::size_t>(i)];
                const int q = Order[static_cast<std::size_t>(j)];
                if (SwapGain(p, q) <= 0)
                    continue;
                std::swap(Order[static_cast<std::size_t>(i)], Order[static_cast<std::size_t>(j)]);
                Place[static_cast<std::size_t>(p)] = j;
                Place[static_cast<std::size_t>(q)] = i;
                Refresh(p);
                Refresh(q);
                gained = true;
            }
        return gained;
    }

    const std::vector<int>& Patterns() const { return Order; }
    int FirstHold(int deal) const { return First[static_cast<std::size_t>(deal)]; }

  private:
    void FindFirstTwo(int d) {
        const auto& deal = Deals.Deals[static_cast<std::size_t>(d)];
        int first = None;
        int second = None;
        for (int h = deal.First; h < deal.First + deal.Count; ++h) {
            const int place = Place[Deals.Holds[static_cast<std::size_t>(h)].Pattern];
            if (first == None || place < PlaceOf(first)) {
                second = first;
                first = h;
            } else if (second == None || place < PlaceOf(second)) {
                second = h;
            }
        }
        First[static_cast<std::size_t>(d)] = first;
        Second[static_cast<std::size_t>(d)] = second;
    }

    int PlaceOf(int hold) const {
        return Place[Deals.Holds[static_cast<std::size_t>(hold)].Pattern];
    }

    void Refresh(int p) {
        for (const int h : HoldsOf[static_cast<std::size_t>(p)])
            FindFirstTwo(HoldDeal[static_cast<std::size_t>(h)]);
    }

    void MoveTo(int p, int k) {
        Order.erase(Order.begin() + Place[static_cast<std::size_t>(p)]);
        Order.insert(Order.begin() + k, p);
        for (int i = 0; i < PatternCount; ++i)
            Place[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] = i;
        Refresh(p);
    }

    // What swapping p (above) and q (below) gains: only deals that show p or q change.
    std::int64_t SwapGain(int p, int q) {
        std::int64_t gain = 0;
        const auto placeAfter = [&](int pattern) {
            const int place = Place[static_cast<std::size_t>(pattern)];
            return pattern == p   ? Place[static_cast<std::size_t>(q)]
                   : pattern == q ? Place[static_cast<std::size_t>(p)]
                                  : place;
        };
        const auto count = [&](int pattern, bool skipBoth) {
            for (const int h : HoldsOf[static_cast<std::size_t>(pattern)]) {
                const int d = HoldDeal[static_cast<std::size_t>(h)];
                const auto& deal = Deals.Deals[static_cast<std::size_t>(d)];
                const int before = First[static_cast<std::size_t>(d)];
                const int beforePattern = Deals.Holds[static_cast<std::size_t>(before)].Pattern;
                if (beforePattern != p && beforePattern != q &&
                    PlaceOf(before) < std::min(Place[static_cast<std::size_t>(p)],
                                               Place[static_cast<std::size_t>(q)]))
                    continue;
                bool both = false;
                int after = None;
                for (int k = deal.First; k < deal.First + deal.Count; ++k) {
                    const int pattern2 = Deals.Holds[static_cast<std::size_t>(k)].Pattern;
                    both = both || (pattern2 == p && pattern != p);
                    if (after == None ||
                        placeAfter(pattern2) <
                            placeAfter(Deals.Holds[static_cast<std::size_t>(after)].Pattern))
                        after = k;
                }
                if (skipBoth && both)
                    continue; // counted with p
                gain += Deals.Holds[static_cast<std::size_t>(after)].Paid -
                        Deals.Holds[static_cast<std::size_t>(before)].Paid;
            }
        };
        count(p, false);
        count(q, true);
        return gain;
    }

    const StrategyDeals& Deals;
    int PatternCount;
    std::vector<int> HoldDeal;             // the deal of each hold
    std::vector<std::vector<int>> HoldsOf; // the holds of each pattern
    std::vector<int> First;                // per deal: the hold of the first pattern it shows
    std::vector<int> Second;               // and of the next
    std::vector<int> Order;                // patterns, first line first
    std::vector<int> Place;                // of each pattern in Order
};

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

StrategyChart MakeStrategyChart(const StrategyDeals& deals) {
    // The search ends where no single move gains, which depends on where it starts: the better
    // of two starts' charts, the shorter between charts that pay alike.
    OrderSearch search(deals);
    std::optional<StrategyChart> best;
    for (const bool byLoss : {false, true}) {
        search.Start(StartOrder(deals, byLoss));
        do {
            while (search.MovePass()) {
            }
        } while (search.SwapPass(8));
        std::vector<bool> decides(deals.Patterns.size());
        for (std::size_t d = 0; d < deals.Deals.size(); ++d)
            decides[deals.Holds[static_cast<std::size_t>(search.FirstHold(static_cast<int>(d)))]
                        .Pattern] = true;
        std::vector<HoldPattern> order;
        for (const int p : search.Patterns())
            if (decides[static_cast<std::size_t>(p)])
                order.push_back(deals.Patterns[static_cast<std::size_t>(p)]);
        StrategyChart chart = ChartOfOrder(deals, order);
        if (!best || chart.ChartPaid > best->ChartPaid ||
            (chart.ChartPaid == best->ChartPaid && chart.Lines.size() < best->Lines.size()))
            best = std::move(chart);
    }
    return *best;
}
