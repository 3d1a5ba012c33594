#pragma once
// A hand as the sum of its cards' keys, so that a hand grown by a card costs one addition, and
// its class as two lookups in small tables: the classes of hands of five different ranks by the
// ranks held, and those of hands with a repeated rank by the shape of the repeats.

#include "rules/card.h"
#include "rules/hand_class.h"

#include <array>
#include <cstdint>

// Per card code 0..53: its rank count in three bits at bit 3 r, and its suit count in four
// bits at bit 40 + 4 s, where a joker counts in every suit, so that five in a suit is a flush.
extern const std::array<std::uint64_t, 54> CardCounts;
// Per card code: bit r for rank r, bit 13 for a joker; OR-ed, not added.
extern const std::array<std::uint32_t, 54> CardRanks;

// [flush << 14 | Ranks] for hands of distinct ranks (0 where the ranks are too few for that).
extern const std::array<std::uint8_t, 1 << 15> DistinctRankClasses;
// [joker << 4 | high pair << 3 | rank pairs] for hands with a repeated rank, where rank pairs
// counts the pairs of cards of equal rank (1 to 6); 0 at rank pairs 0.
extern const std::array<std::uint8_t, 32> RepeatedRankClasses;

struct HandKey {
    std::uint64_t Counts = 0;
    std::uint32_t Ranks = 0;

    void Add(CardCode c) {
        Counts += CardCounts[c];
        Ranks |= CardRanks[c];
    }

    // For five cards of 0..53, at most one of them a joker.
    HandClass Class() const {
        constexpr std::uint64_t fieldLow = 0x1249249249ull; // bit 3 r for r = 0..12
        constexpr std::uint64_t highFields = 1ull | 1ull << 30 | 1ull << 33 | 1ull << 36;
        const bool flush = (((Counts >> 40) + 0x3333) & 0x8888) != 0;
        const std::uint64_t odd = Counts & fieldLow;
        const std::uint64_t twoOrThree = (Counts >> 1) & fieldLow;
        const std::uint64_t four = (Counts >> 2) & fieldLow;
        // Per rank the pairs among its cards, 0 0 1 3 6 for 0..4 cards, summed into the top
        // field by the multiplication.
        const std::uint64_t pairsPerRank = twoOrThree + 2 * (twoOrThree & odd) + 6 * four;
        const unsigned rankPairs = static_cast<unsigned>((pairsPerRank * fieldLow) >> 36) & 7;
        const bool highPair = (twoOrThree & highFields) != 0;
        const unsigned repeated = (Ranks >> 13) << 4 | unsigned{highPair} << 3 | rankPairs;
        return static_cast<HandClass>(DistinctRankClasses[unsigned{flush} << 14 | Ranks] +
                                      RepeatedRankClasses[repeated]);
    }
};
