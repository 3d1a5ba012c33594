#pragma once
// The classification rules step by step, over rank and suit counts and the gaps between the
// ranks held. Plain and slow: the compiler works the evaluator's lookup tables out from them.

#include "rules/evaluator.h"

#include <algorithm>
#include <bit>

constexpr RankGaps ScanRankGapsByRule(unsigned present) {
    // The walk from the lowest rank present upwards, a gap at a time; a gap still open at the
    // king is not a gap.
    RankGaps g;
    const int first = present == 0 ? 13 : std::countr_zero(present);
    const int highest = present == 0 ? 13 : 31 - std::countl_zero(present);
    g.FirstRank = static_cast<std::uint8_t>(first);
    g.TopSpace = static_cast<std::uint8_t>(12 - highest);
    unsigned missing = present == 0 ? 0 : ~present & ((1u << highest) - 1) & ~((1u << first) - 1);
    while (missing != 0) {
        const int start = std::countr_zero(missing);
        const int length = std::countr_zero(~(missing >> start));
        ++g.GapCount;
        g.GapStart[g.GapCount] = static_cast<std::uint8_t>(start);
        g.GapLength[g.GapCount] = static_cast<std::uint8_t>(length);
        g.GapTotal = static_cast<std::uint8_t>(g.GapTotal + length);
        missing &= ~(((1u << length) - 1) << start);
    }
    // The ace plays above the king when the first gap runs from the two to at least the nine.
    if (g.FirstRank == 0 && g.GapCount > 0 && g.GapLength[1] >= 8 && g.GapStart[1] == 1) {
        g.GapTotal = static_cast<std::uint8_t>(g.GapTotal - g.GapLength[1]);
        g.GapLength[1] = 0;
    }
    return g;
}

// Whether the jokers left after filling the gaps can extend the run upwards; the run stops at
// the king when the hand holds a two.
constexpr bool JokerFillByRule(const RankGaps& gaps, bool holdsTwo, int jokers) {
    int filled = gaps.GapTotal;
    if (filled == jokers)
        return true;
    const int top = holdsTwo ? 12 : 13;
    for (int r = 13 - gaps.TopSpace; r <= top; ++r) {
        ++filled;
        if (filled == jokers)
            break;
    }
    return filled == jokers;
}

constexpr HandClass ClassifyByRule(const Hand& cards) {
    // The rank counts are kept as bit planes over the ranks 0..12: bit r of atLeast[k] is set
    // when rank r is held more than k times. The ace's second place above the king needs no
    // counter of its own: it is the same bit 0, counted once among the pairs.
    std::array<unsigned, 4> atLeast{};
    unsigned suitsPresent = 0;
    int jokers = 0;
    for (const CardCode c : cards) {
        const auto [suit, rank] = SplitCard(c);
        if (suit >= 4) {
            ++jokers;
            continue;
        }
        suitsPresent |= 1u << suit;
        const unsigned bit = 1u << rank;
        atLeast[3] |= atLeast[2] & bit;
        atLeast[2] |= atLeast[1] & bit;
        atLeast[1] |= atLeast[0] & bit;
        atLeast[0] |= bit;
    }
    constexpr unsigned highRanks = 1u | 1u << 10 | 1u << 11 | 1u << 12; // ace, jack, queen, king
    const unsigned present = atLeast[0];
    const unsigned exactlyTwo = atLeast[1] & ~atLeast[2];
    const unsigned exactlyThree = atLeast[2] & ~atLeast[3];
    const int pairs = std::popcount(exactlyTwo);
    const bool three = exactlyThree != 0;

    // All cards that are not jokers share one suit.
    const bool flush = std::has_single_bit(suitsPresent);

    bool noStraight = atLeast[1] != 0;
    RankGaps gaps;
    if (!noStraight) {
        gaps = ScanRankGapsByRule(present);
        noStraight = gaps.GapTotal > jokers;
    }
    const bool straight = !noStraight && JokerFillByRule(gaps, (present & 2u) != 0, jokers);

    if (straight && flush) {
        // The lowest card that is not an ace; the search stops at the king.
        const int lowest = std::min(std::countr_zero(present & ~1u), 12);
        return lowest >= 9 ? RoyalFlush : StraightFlush;
    }
    if (atLeast[std::max(0, 3 - jokers)] != 0)
        return FourOfAKind;
    if ((jokers == 0 && three && pairs == 1) || (jokers == 1 && pairs == 2))
        return FullHouse;
    if (flush)
        return Flush;
    if (straight)
        return Straight;
    if ((jokers == 0 && three) || (jokers == 1 && pairs >= 1))
        return ThreeOfAKind;
    if (jokers == 0 && pairs >= 2)
        return TwoPair;
    if ((jokers == 0 && (exactlyTwo & highRanks) != 0) ||
        (jokers == 1 && (present & highRanks) != 0))
        return JacksOrBetter;
    return Nothing;
}
