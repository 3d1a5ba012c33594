#include "rules/draw_pays.h"

#include "rules/binomial.h"

DrawPays::DrawPays(const DrawCounts& counts, const Multipliers& multipliers) {
    const int n = counts.DeckCount();
    const auto sums = [&](int size, auto& into) {
        into.resize(static_cast<std::size_t>(Choose(n, size)));
        for (std::size_t i = 0; i < into.size(); ++i) {
            RowCounts row{};
            counts.AddHandsContaining(size, static_cast<std::int64_t>(i), row);
            std::int64_t sum = 0;
            for (int c = 0; c < ComboCount; ++c)
                sum += std::int64_t{row[c]} * multipliers[c];
            into[i] = static_cast<std::remove_reference_t<decltype(into[i])>>(sum);
        }
    };
    sums(4, Four);
    for (int size = 0; size < 4; ++size)
        sums(size, Smaller[size]);
}
