#include "rules/draw_pays.h"

#include "rules/binomial.h"
#include "rules/hand_key.h"

DrawPays::DrawPays(const DrawCounts& counts, const Multipliers& multipliers) {
    const int n = counts.DeckCount();
    const auto paySum = [&](const RowCounts& row) {
        std::int64_t sum = 0;
        for (int c = 0; c < ComboCount; ++c)
            sum += std::int64_t{row[c]} * multipliers[c];
        return sum;
    };
    // Sets of four in colex order: by their highest position first, then the next, and so on.
    const auto& cards = counts.Deck().Cards;
    Four.reserve(static_cast<std::size_t>(Choose(n, 4)));
    for (int d = 3; d < n; ++d)
        for (int c = 2; c < d; ++c)
            for (int b = 1; b < c; ++b)
                for (int a = 0; a < b; ++a) {
                    HandKey key;
                    for (const int p : {a, b, c, d})
                        key.Add(cards[p]);
                    RowCounts row{};
                    counts.AddHandsContainingFour(key, row);
                    Four.push_back(static_cast<std::int32_t>(paySum(row)));
                }
    for (int size = 0; size < 4; ++size) {
        Smaller[size].resize(static_cast<std::size_t>(Choose(n, size)));
        for (std::size_t i = 0; i < Smaller[size].size(); ++i) {
            RowCounts row{};
            counts.AddHandsContaining(size, static_cast<std::int64_t>(i), row);
            Smaller[size][i] = paySum(row);
        }
    }
}
