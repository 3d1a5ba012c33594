#include "evaluator.h"

namespace {

// Whether the jokers left after filling the gaps can extend the run upwards.
bool JokerFill(const RankGaps& gaps, const std::array<std::uint8_t, 14>& rankCounts, int jokers) {
    int filled = gaps.GapTotal;
    if (filled == jokers)
        return true;
    const int top = rankCounts[1] == 1 ? 12 : 13;
    for (int r = 13 - gaps.TopSpace; r <= top; ++r) {
        ++filled;
        if (filled == jokers)
            break;
    }
    return filled == jokers;
}

} // namespace

RankGaps ScanRankGaps(const std::array<std::uint8_t, 14>& rankCounts) {
    RankGaps g;
    int first = 0;
    while (first < 13 && rankCounts[first] == 0)
        ++first;
    g.FirstRank = static_cast<std::uint8_t>(first);
    int highest = first;
    bool inGap = false;
    int gapLength = 0;
    for (int r = first + 1; r <= 12; ++r) {
        if (!inGap) {
            if (rankCounts[r] == 0) {
                ++g.GapCount;
                g.GapStart[g.GapCount] = static_cast<std::uint8_t>(r);
                gapLength = 1;
                inGap = true;
            } else {
                highest = r;
            }
        } else if (rankCounts[r] == 1) {
            highest = r;
            g.GapLength[g.GapCount] = static_cast<std::uint8_t>(gapLength);
            g.GapTotal = static_cast<std::uint8_t>(g.GapTotal + gapLength);
            inGap = false;
        } else {
            ++gapLength;
        }
    }
    g.TopSpace = static_cast<std::uint8_t>(12 - highest);
    if (inGap)
        --g.GapCount;
    // The ace plays above the king when the first gap runs from the two to at least the nine.
    if (g.FirstRank == 0 && g.GapCount > 0 && g.GapLength[1] >= 8 && g.GapStart[1] == 1) {
        g.GapTotal = static_cast<std::uint8_t>(g.GapTotal - g.GapLength[1]);
        g.GapLength[1] = 0;
    }
    return g;
}

std::int16_t EvaluateHand(const Hand& cards) {
    std::array<std::uint8_t, 14> ranks{};
    std::array<std::uint8_t, 4> suits{};
    int jokers = 0;
    bool highCard = false;
    for (const CardCode c : cards) {
        const auto [suit, rank] = SplitCard(c);
        if (suit >= 4) {
            ++jokers;
            continue;
        }
        ++suits[suit];
        ++ranks[rank];
        if (rank == 0)
            ++ranks[13];
        if (rank == 0 || rank >= 10)
            highCard = true;
    }

    bool flush = false;
    for (const auto s : suits)
        flush = flush || s == 5 - jokers;

    bool noStraight = false;
    for (int r = 0; r <= 12; ++r)
        noStraight = noStraight || ranks[r] >= 2;
    RankGaps gaps;
    if (!noStraight) {
        gaps = ScanRankGaps(ranks);
        noStraight = gaps.GapTotal > jokers;
    }
    const bool straight = !noStraight && JokerFill(gaps, ranks, jokers);

    if (straight && flush) {
        int r = 1;
        while (r < 12 && ranks[r] == 0)
            ++r;
        return r >= 9 ? 9 : 8;
    }

    bool three = false;
    for (int r = 0; r <= 12; ++r) {
        if (ranks[r] >= 4 - jokers)
            return 7;
        three = three || ranks[r] == 3;
    }

    int pairs = 0;
    bool highPair = false;
    for (int r = 1; r <= 13; ++r) {
        if (ranks[r] == 2) {
            ++pairs;
            highPair = highPair || r >= 10;
        }
    }

    if ((jokers == 0 && three && pairs == 1) || (jokers == 1 && pairs == 2))
        return 6;
    if (flush)
        return 5;
    if (straight)
        return 4;
    if ((jokers == 0 && three) || (jokers == 1 && pairs >= 1))
        return 3;
    if (jokers == 0 && pairs >= 2)
        return 2;
    if ((jokers == 0 && highPair) || (jokers == 1 && highCard))
        return 1;
    return 0;
}
