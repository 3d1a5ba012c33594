#include "rules/three_deal_table_play.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/hand_key.h"

#include <algorithm>
#include <bit>

int HoldAgainLineCount(const HoldAgainTable& table) {
    int n = 0;
    for (const HoldAgainRow& row : table.Rows)
        n += static_cast<int>(row.Take.size()) + 1;
    return n;
}

TablePlay PlayByTable(const ThreeDealTables& tables, unsigned hold, const UsedCardFlags& used,
                      const HoldAgainTable& table, const std::stop_token& stop) {
    const Multipliers& pays = tables.Pays();
    const std::vector<CardCode>& left = tables.Left();
    const int drawn = 5 - std::popcount(hold);
    const int held = 5 - drawn;
    const int thirdLeft = tables.LeftCount() - drawn;
    const std::int64_t common = CommonDrawCount(thirdLeft);
    std::array<std::int64_t, 6> scale{};
    for (int k = 0; k <= 5; ++k)
        scale[k] = common / Choose(thirdLeft, 5 - k);

    TablePlay play;
    play.Decides.assign(static_cast<std::size_t>(HoldAgainLineCount(table)), 0);
    play.Cost.assign(play.Decides.size(), 0);
    std::vector<int> firstLine;
    for (int r = 0, n = 0; r < static_cast<int>(table.Rows.size()); ++r) {
        firstLine.push_back(n);
        n += static_cast<int>(table.Rows[static_cast<std::size_t>(r)].Take.size()) + 1;
    }
    for (ThreeDealHold* h : {&play.ByTable, &play.Perfect}) {
        h->HoldMask = static_cast<std::uint8_t>(hold);
        h->SecondDeals = Choose(tables.LeftCount(), drawn);
        h->Denominator = h->SecondDeals * common;
    }

    // The second hand's cards by bit: the held ones in slot order, then the drawn ones in
    // ascending order; a set of them is a third-deal hold.
    Hand second{};
    std::array<unsigned, 5> heldSlots{};
    for (int i = 0, n = 0; i < 5; ++i)
        if (hold & (1u << i)) {
            heldSlots[static_cast<std::size_t>(n)] = 1u << i;
            second[static_cast<std::size_t>(n++)] = tables.Table()[static_cast<std::size_t>(i)];
        }
    HandKey heldKey;
    for (int i = 0; i < held; ++i)
        heldKey.Add(second[static_cast<std::size_t>(i)]);
    // Per set: the table of W for its held slots and its number of drawn cards.
    std::array<const std::int64_t*, 31> sets{};
    for (unsigned m = 0; m < 31 && drawn > 0; ++m) {
        unsigned g = 0;
        for (int i = 0; i < held; ++i)
            if (m & (1u << i))
                g |= heldSlots[static_cast<std::size_t>(i)];
        sets[m] = tables.Sets(hold, g, std::popcount(m >> held));
    }

    // One second deal: its hand's class and the pay sum of each third-deal hold.
    const auto leaf = [&](const std::array<std::int64_t, 32>& sums, int made) {
        const std::int64_t decline = pays[static_cast<std::size_t>(made)] * common;
        std::int64_t best = decline;
        for (unsigned m = 0; m < 31; ++m)
            best = std::max(best, sums[m] * scale[std::popcount(m)] - common);
        const HoldAgainChoice choice = HoldAgainByTable(table, second, &sums);
        const std::int64_t mine =
            choice.TakeThirdDeal()
                ? sums[choice.HoldMask] * scale[std::popcount(choice.HoldMask)] - common
                : decline;
        play.Perfect.Numerator += best;
        play.Perfect.ThirdDeals += best > decline;
        play.ByTable.Numerator += mine;
        play.ByTable.ThirdDeals += choice.TakeThirdDeal();
        const std::size_t line = static_cast<std::size_t>(
            firstLine[static_cast<std::size_t>(choice.Row)] +
            (choice.TakeThirdDeal()
                 ? choice.Line
                 : static_cast<int>(table.Rows[static_cast<std::size_t>(choice.Row)].Take.size())));
        ++play.Decides[line];
        play.Cost[line] += best - mine;
    };
    std::array<std::int64_t, 32> sums{};
    if (drawn == 0) {
        // The hand stands as dealt: its holds are those of a hand of two deals.
        const HoldOutcomes outcomes = EvaluateHolds(tables.Counts(), second, used, pays);
        for (unsigned m = 0; m < 32; ++m)
            sums[m] = outcomes[m].PaySum;
        leaf(sums, EvaluateHand(second));
        return play;
    }
    ForEachSet(tables.LeftCount(), drawn, [&](const int* q, std::int64_t) {
        if (stop.stop_requested())
            return;
        HandKey key = heldKey;
        for (int j = 0; j < drawn; ++j) {
            const CardCode c = left[static_cast<std::size_t>(q[j])];
            second[static_cast<std::size_t>(held + j)] = c;
            key.Add(c);
        }
        // W of every set of the second hand (of all five, its own win), then what the hands
        // holding more of it add taken away: each hold's pay sum over the third deal's draws.
        const int made = key.Class();
        for (unsigned m = 0; m < 31; ++m) {
            std::int64_t index = 0;
            int rank = 0;
            for (unsigned d = m >> held; d != 0; d &= d - 1)
                index += Choose(q[std::countr_zero(d)], ++rank);
            sums[m] = sets[m][index];
        }
        sums[31] = pays[static_cast<std::size_t>(made)];
        for (unsigned bit = 1; bit < 32; bit <<= 1)
            for (unsigned m = 0; m < 32; ++m)
                if ((m & bit) == 0)
                    sums[m] -= sums[m | bit];
        leaf(sums, made);
    });
    return play;
}
