/*
 * Boils the class counts of each card set down to one payout sum, stored at the set's colex index
 * so that PaySum is a plain lookup. Sets of four are walked card by card because their counts are
 * found by key; smaller sets need only their index.
 */
#include "rules/draw_pays.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/hand_key.h"

DrawPays::DrawPays(const DrawCounts& counts, const Multipliers& multipliers) {
    const int n = counts.DeckCount();
    const auto paySum = [&](const RowCounts& row) {
        std::int64_t sum = 0;
        // Stops at ComboCount: the rest of the row is padding.
        for (int c = 0; c < ComboCount; ++c)
            sum += std::int64_t{row[c]} * multipliers[c];
        return sum;
    };
    const auto& cards = counts.Deck().Cards;
    Four.resize(static_cast<std::size_t>(Choose(n, 4)));
    ForEachSet(n, 4, [&](const int* p, std::int64_t index) {
        HandKey key;
        for (int i = 0; i < 4; ++i)
            key.Add(cards[p[i]]);
        RowCounts row{};
        counts.AddHandsContainingFour(key, row);
        Four[static_cast<std::size_t>(index)] = static_cast<std::int32_t>(paySum(row));
    });
    for (int size = 0; size < 4; ++size) {
        // Size 0 has one entry, the empty set, which every hand contains.
        Smaller[size].resize(static_cast<std::size_t>(Choose(n, size)));
        for (std::size_t i = 0; i < Smaller[size].size(); ++i) {
            RowCounts row{};
            counts.AddHandsContaining(size, static_cast<std::int64_t>(i), row);
            Smaller[size][i] = paySum(row);
        }
    }
}
