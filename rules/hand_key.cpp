/*
 * Builds the constant tables for classifying hands: what each card adds to a packed count and to a
 * rank mask, and the class for each pattern. The class tables come from running ClassifyByRule on
 * one sample hand per pattern, one table for hands of different ranks, the other for hands that
 * repeat a rank. Code that reads them must form its index just as it is formed here.
 */
#include "rules/hand_key.h"

#include "rules/hand_rules.h"

#include <bit>

namespace {

// The joker overwrites the last slot, so the real cards must fill the first four.
constexpr Hand JokerHand(const Hand& cards, bool joker) {
    Hand hand = cards;
    if (joker)
        hand[4] = JokerCode;
    return hand;
}

constexpr std::array<std::uint8_t, 1 << 15> MakeDistinctRankClasses() {
    std::array<std::uint8_t, 1 << 15> classes{};
    for (int flush = 0; flush < 2; ++flush)
        for (int joker = 0; joker < 2; ++joker)
            for (unsigned ranks = 0; ranks < 1u << 13; ++ranks) {
                // Rank sets of the wrong size keep class 0.
                if (std::popcount(ranks) != 5 - joker)
                    continue;
                // One hand of these ranks: all in one suit, or the first in another.
                Hand hand{};
                int n = 0;
                for (int r = 0; r < 13; ++r)
                    if (ranks & (1u << r)) {
                        // Moving one card to the next suit is enough to rule out a flush.
                        hand[n] = static_cast<CardCode>(r + (flush == 0 && n == 0 ? 13 : 0));
                        ++n;
                    }
                const unsigned index = flush << 14 | joker << 13 | ranks;
                classes[index] = static_cast<std::uint8_t>(ClassifyByRule(JokerHand(hand, joker)));
            }
    return classes;
}

constexpr std::array<std::uint8_t, 32> MakeRepeatedRankClasses() {
    // The first hand of each shape among the multisets of ranks, its cards of one rank in
    // different suits; the exhaustive tests show that the shape decides the class.
    std::array<std::uint8_t, 32> classes{};
    std::array<bool, 32> seen{};
    for (int joker = 0; joker < 2; ++joker) {
        const int real = 5 - joker;
        std::array<int, 5> ranks{};
        while (true) {
            Hand hand{};
            std::array<int, 13> count{};
            for (int i = 0; i < real; ++i) {
                // Each repeat of a rank takes the next suit: two aces become codes 0 and 13. A
                // fifth ace would get 52, the joker's code, but the valid check drops such hands.
                hand[i] = static_cast<CardCode>(ranks[i] + 13 * count[ranks[i]]++);
            }
            bool valid = true;
            for (const int c : count)
                valid = valid && c <= 4;
            int pairs = 0;
            bool highPair = false;
            for (int r = 0; r < 13; ++r) {
                // Counts the pairs of equal cards, which tells the shapes apart: one pair 1, two
                // pair 2, three of a kind 3, full house 4, four of a kind 6. All fit below the
                // high pair bit.
                pairs += count[r] * (count[r] - 1) / 2;
                highPair = highPair || (count[r] >= 2 && (r == 0 || r >= 10));
            }
            // A joker with one pair of kings gives 16 + 8 + 1 = 25.
            const int index = joker << 4 | (highPair ? 8 : 0) | pairs;
            if (valid && pairs > 0 && !seen[index]) {
                seen[index] = true;
                classes[index] = static_cast<std::uint8_t>(ClassifyByRule(JokerHand(hand, joker)));
            }
            // Next non-decreasing sequence of ranks.
            int i = real - 1;
            while (i >= 0 && ranks[i] == 12)
                --i;
            if (i < 0)
                break;
            // From 0 0 0 0 12 the next is 0 0 0 1 1.
            ++ranks[i];
            for (int j = i + 1; j < real; ++j)
                ranks[j] = ranks[i];
        }
    }
    return classes;
}

} // namespace

// Three bits per rank from bit 0, enough for four of a kind, and four bits per suit from bit 40,
// enough for five cards. Code 14, suit 1 and rank 1, sets bits 3 and 44.
constexpr std::array<std::uint64_t, 54> CardCounts = [] {
    std::array<std::uint64_t, 54> counts{};
    for (int c = 0; c < 52; ++c) {
        const auto [suit, rank] = SplitCard(static_cast<CardCode>(c));
        counts[c] = 1ull << (3 * rank) | 1ull << (40 + 4 * suit);
    }
    // A joker counts in all four suits but in no rank, so four hearts and a joker still make five
    // hearts.
    counts[JokerCode] = counts[JokerCode + 1] = 0x1111ull << 40;
    return counts;
}();

constexpr std::array<std::uint32_t, 54> CardRanks = [] {
    std::array<std::uint32_t, 54> ranks{};
    for (int c = 0; c < 52; ++c)
        ranks[c] = 1u << (c % 13);
    // Bit 13 lies just above the ranks, the same place as the joker bit in the index of
    // DistinctRankClasses.
    ranks[JokerCode] = ranks[JokerCode + 1] = 1u << 13;
    return ranks;
}();

constexpr std::array<std::uint8_t, 1 << 15> DistinctRankClasses = MakeDistinctRankClasses();

constexpr std::array<std::uint8_t, 32> RepeatedRankClasses = MakeRepeatedRankClasses();
