#include "rules/strategy_search_order.h"

#include "rules/strategy_lines.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int None = -1;

} // namespace

OrderSearch::OrderSearch(const StrategyDeals& deals)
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

void OrderSearch::Start(std::vector<int> order) {
    Order = std::move(order);
    Place.assign(static_cast<std::size_t>(PatternCount), 0);
    for (int i = 0; i < PatternCount; ++i)
        Place[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] = i;
    for (std::size_t d = 0; d < Deals.Deals.size(); ++d)
        FindFirstTwo(static_cast<int>(d));
}

// Moves each pattern to its best place while that gains; true when some move gained. With
// a budget of lines, only to places that keep the chart within it.
bool OrderSearch::MovePass(std::size_t maxLines) {
    bool gained = false;
    for (int p = 0; p < PatternCount; ++p) {
        const MoveFigures m = FiguresOfMove(p, maxLines != SIZE_MAX);
        const int at = Place[static_cast<std::size_t>(p)];
        int bestPlace = at;
        for (int k = 0; k < PatternCount; ++k)
            if (m.Gain[static_cast<std::size_t>(k)] > m.Gain[static_cast<std::size_t>(bestPlace)] &&
                (maxLines == SIZE_MAX || m.Lines[static_cast<std::size_t>(k)] <= maxLines))
                bestPlace = k;
        if (bestPlace == at)
            continue;
        if (maxLines == SIZE_MAX) {
            MoveTo(p, bestPlace);
            gained = true;
        } else if (MoveWithin(p, bestPlace, maxLines)) {
            gained = true;
        }
    }
    return gained;
}

// Of every move of one pattern that leaves fewer lines, makes the one that gives up least
// per line it saves; false when no move saves a line.
bool OrderSearch::CutLine() {
    const std::size_t lines = LineCount();
    struct Cut {
        double Score; // what the move pays per line it saves (never more than nothing here)
        int Pattern;
        int Place;
    };
    std::vector<Cut> cuts; // the best of each pattern
    for (int p = 0; p < PatternCount; ++p) {
        if (Decided[static_cast<std::size_t>(p)] == 0)
            continue;
        const MoveFigures m = FiguresOfMove(p, true);
        const auto here = m.Gain[static_cast<std::size_t>(Place[static_cast<std::size_t>(p)])];
        std::optional<Cut> best;
        for (int k = 0; k < PatternCount; ++k) {
            const std::size_t after = m.Lines[static_cast<std::size_t>(k)];
            if (after >= lines)
                continue;
            const double score = static_cast<double>(m.Gain[static_cast<std::size_t>(k)] - here) /
                                 static_cast<double>(lines - after);
            if (!best || score > best->Score)
                best = Cut{score, p, k};
        }
        if (best)
            cuts.push_back(*best);
    }
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const Cut& a, const Cut& b) { return a.Score > b.Score; });
    // The count of lines foresees the others' deals as they are: where a pattern that decided
    // nothing takes over deals, the cut saves no line and the next is tried.
    for (const Cut& cut : cuts)
        if (MoveWithin(cut.Pattern, cut.Place, lines - 1))
            return true;
    return false;
}

// The lines of the chart: runs of one kind among the patterns that decide some deal.
std::size_t OrderSearch::LineCount() const {
    std::size_t lines = 0;
    int last = None;
    for (const int p : Order) {
        if (Decided[static_cast<std::size_t>(p)] == 0)
            continue;
        if (last == None || !ShareALine(Deals.Patterns[static_cast<std::size_t>(last)],
                                        Deals.Patterns[static_cast<std::size_t>(p)]))
            ++lines;
        last = p;
    }
    return lines;
}

// Swaps patterns up to `reach` places apart where that gains; true when some swap gained.
bool OrderSearch::SwapPass(int reach, std::size_t maxLines) {
    bool gained = false;
    for (int i = 0; i < PatternCount; ++i)
        for (int j = i + 2; j < std::min(PatternCount, i + 1 + reach); ++j) {
            const int p = Order[static_cast<std::size_t>(i)];
            const int q = Order[static_cast<std::size_t>(j)];
            if (SwapGain(p, q) <= 0)
                continue;
            Swap(i, j);
            if (maxLines != SIZE_MAX) {
                CountDecided();
                if (LineCount() > maxLines) {
                    Swap(i, j);
                    CountDecided();
                    continue;
                }
            }
            gained = true;
        }
    return gained;
}

// How many deals each pattern decides, for counting lines.
void OrderSearch::CountDecided() {
    Decided.assign(static_cast<std::size_t>(PatternCount), 0);
    for (const int h : First)
        ++Decided[Deals.Holds[static_cast<std::size_t>(h)].Pattern];
}

// What putting p at each place of the others pays and, when asked, how many lines the chart
// has then (counted from the other patterns' deals as they are now).
OrderSearch::MoveFigures OrderSearch::FiguresOfMove(int p, bool countLines) const {
    MoveFigures m;
    std::vector<std::int64_t> step(static_cast<std::size_t>(PatternCount) + 1);
    std::vector<int> decideStep(static_cast<std::size_t>(PatternCount) + 1);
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
        ++decideStep[0];
        --decideStep[static_cast<std::size_t>(r) + 1];
    }
    m.Gain.resize(static_cast<std::size_t>(PatternCount));
    std::partial_sum(step.begin(), step.end() - 1, m.Gain.begin());
    if (!countLines)
        return m;
    // The others' runs, and at each place the nearest deciding patterns either side.
    std::vector<int> others;
    for (const int q : Order)
        if (q != p)
            others.push_back(q);
    const auto same = [&](int a, int b) {
        return ShareALine(Deals.Patterns[static_cast<std::size_t>(a)],
                          Deals.Patterns[static_cast<std::size_t>(b)]);
    };
    const auto decides = [&](int q) { return Decided[static_cast<std::size_t>(q)] > 0; };
    std::size_t runs = 0;
    std::vector<int> before(others.size() + 1, None);
    for (std::size_t k = 0; k < others.size(); ++k) {
        before[k + 1] = before[k];
        if (decides(others[k])) {
            if (before[k] == None || !same(before[k], others[k]))
                ++runs;
            before[k + 1] = others[k];
        }
    }
    std::vector<int> after(others.size() + 1, None);
    for (std::size_t k = others.size(); k-- > 0;)
        after[k] = decides(others[k]) ? others[k] : after[k + 1];
    m.Lines.resize(static_cast<std::size_t>(PatternCount));
    int decided = 0;
    for (std::size_t k = 0; k < m.Lines.size(); ++k) {
        decided += decideStep[k];
        const int a = before[k];
        const int b = after[k];
        std::size_t added = 0;
        if (decided > 0) {
            if (a == None || b == None)
                added = (a == None ? b == None || !same(p, b) : !same(a, p)) ? 1 : 0;
            else if (same(a, b))
                added = same(p, a) ? 0 : 2;
            else
                added = same(p, a) || same(p, b) ? 0 : 1;
        }
        m.Lines[k] = runs + added;
    }
    return m;
}

// Moves p to place k unless the chart then has more lines than maxLines.
bool OrderSearch::MoveWithin(int p, int k, std::size_t maxLines) {
    const int at = Place[static_cast<std::size_t>(p)];
    MoveTo(p, k);
    CountDecided();
    if (LineCount() <= maxLines)
        return true;
    MoveTo(p, at);
    CountDecided();
    return false;
}

void OrderSearch::Swap(int i, int j) {
    const int p = Order[static_cast<std::size_t>(i)];
    const int q = Order[static_cast<std::size_t>(j)];
    std::swap(Order[static_cast<std::size_t>(i)], Order[static_cast<std::size_t>(j)]);
    Place[static_cast<std::size_t>(p)] = j;
    Place[static_cast<std::size_t>(q)] = i;
    Refresh(p);
    Refresh(q);
}

void OrderSearch::FindFirstTwo(int d) {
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

int OrderSearch::PlaceOf(int hold) const {
    return Place[Deals.Holds[static_cast<std::size_t>(hold)].Pattern];
}

void OrderSearch::Refresh(int p) {
    for (const int h : HoldsOf[static_cast<std::size_t>(p)])
        FindFirstTwo(HoldDeal[static_cast<std::size_t>(h)]);
}

void OrderSearch::MoveTo(int p, int k) {
    Order.erase(Order.begin() + Place[static_cast<std::size_t>(p)]);
    Order.insert(Order.begin() + k, p);
    for (int i = 0; i < PatternCount; ++i)
        Place[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] = i;
    Refresh(p);
}

// What swapping p (above) and q (below) gains: only deals that show p or q change.
std::int64_t OrderSearch::SwapGain(int p, int q) {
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
