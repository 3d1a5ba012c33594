#pragma once
// The search behind a strategy chart: hold patterns in an order and, for every deal, the two of
// its holds that come first, so that each move or swap of patterns is counted exactly from the
// deals it changes; with a budget of lines, the chart's lines are counted too.

#include "rules/strategy_deals.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The patterns in order, and for every deal the two of its holds that come first.
class OrderSearch {
  public:
    explicit OrderSearch(const StrategyDeals& deals);

    // Begins again from this order of all the patterns.
    void Start(std::vector<int> order);

    // Moves each pattern to its best place while that gains; true when some move gained. With
    // a budget of lines, only to places that keep the chart within it.
    bool MovePass(std::size_t maxLines = SIZE_MAX);

    // Of every move of one pattern that leaves fewer lines, makes the one that gives up least
    // per line it saves; false when no move saves a line.
    bool CutLine();

    // The lines of the chart: runs of one kind among the patterns that decide some deal.
    std::size_t LineCount() const;

    // Swaps patterns up to `reach` places apart where that gains; true when some swap gained.
    bool SwapPass(int reach, std::size_t maxLines = SIZE_MAX);

    // How many deals each pattern decides, for counting lines.
    void CountDecided();

    const std::vector<int>& Patterns() const { return Order; }
    int FirstHold(int deal) const { return First[static_cast<std::size_t>(deal)]; }

  private:
    struct MoveFigures {
        std::vector<std::int64_t> Gain; // at place k of the others, against the chart without p
        std::vector<std::size_t> Lines; // the chart's lines then, where counted
    };

    // What putting p at each place of the others pays and, when asked, how many lines the chart
    // has then (counted from the other patterns' deals as they are now).
    MoveFigures FiguresOfMove(int p, bool countLines) const;

    // Moves p to place k unless the chart then has more lines than maxLines.
    bool MoveWithin(int p, int k, std::size_t maxLines);

    void Swap(int i, int j);
    void MoveTo(int p, int k);
    void Refresh(int p); // the first two holds of every deal that shows p
    void FindFirstTwo(int d);
    int PlaceOf(int hold) const;

    // What swapping p (above) and q (below) gains: only deals that show p or q change.
    std::int64_t SwapGain(int p, int q);

    const StrategyDeals& Deals;
    int PatternCount;
    std::vector<int> HoldDeal;             // the deal of each hold
    std::vector<std::vector<int>> HoldsOf; // the holds of each pattern
    std::vector<int> First;                // per deal: the hold of the first pattern it shows
    std::vector<int> Second;               // and of the next
    std::vector<int> Order;                // patterns, first line first
    std::vector<int> Place;                // of each pattern in Order
    std::vector<int> Decided;              // per pattern: the deals it decides, when counted
};
