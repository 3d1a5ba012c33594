#include "rules/draw_counts.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/hand_key.h"

#include <algorithm>

namespace {

// Calls visit(colex index, row) for every set of size cards, where row is its kind's row in
// rows: the hands of each class containing the set, counted by count(positions, key) when the
// kind is first met.
template <typename T, typename Count, typename Visit>
void Fill(const OddsDeck& deck, int size, KindRows& kinds, std::vector<T>& rows, Count&& count,
          Visit&& visit) {
    ForEachSet(static_cast<int>(deck.Cards.size()), size, [&](const int* p, std::int64_t index) {
        HandKey key;
        for (int i = 0; i < size; ++i)
            key.Add(deck.Cards[p[i]]);
        visit(index, kinds.Row(KindRows::KindOf(key, size), rows, [&] { return count(p, key); }));
    });
    rows.shrink_to_fit();
}

} // namespace

DrawCounts::DrawCounts(OddsDeck deck) : CountedDeck(std::move(deck)) {
    const auto& cards = CountedDeck.Cards;
    const int n = DeckCount();
    const auto count = [&](const int* p, const HandKey& key) {
        RowCounts row{};
        for (int x = 0; x < n; ++x) {
            if (std::find(p, p + 4, x) != p + 4)
                continue;
            HandKey hand = key;
            hand.Add(cards[x]);
            ++row[hand.Class()];
        }
        return row;
    };
    Fill(CountedDeck, 4, FourKinds, Four, count, [](std::int64_t, std::uint16_t) {});
    // Each hand that contains a set of k cards contains it together with each of its 5 - k
    // other cards.
    for (int size = 3; size >= 0; --size) {
        auto& rowOf = RowOf[size];
        rowOf.assign(static_cast<std::size_t>(Choose(n, size)), 0);
        KindRows kinds;
        const auto countGrown = [&](const int* p, const HandKey& key) {
            RowCounts row{};
            std::array<int, 5> grown{};
            for (int x = 0; x < n; ++x) {
                if (std::find(p, p + size, x) != p + size)
                    continue;
                if (size == 3) {
                    HandKey four = key;
                    four.Add(cards[x]);
                    AddHandsContainingFour(four, row);
                    continue;
                }
                const auto at = std::lower_bound(p, p + size, x) - p;
                std::copy(p, p + at, grown.begin());
                grown[at] = x;
                std::copy(p + at, p + size, grown.begin() + at + 1);
                AddHandsContaining(size + 1, ColexIndex(grown.data(), size + 1), row);
            }
            for (auto& v : row)
                v /= 5 - size;
            return row;
        };
        Fill(CountedDeck, size, kinds, Smaller[size], countGrown,
             [&](std::int64_t index, std::uint16_t row) {
                 rowOf[static_cast<std::size_t>(index)] = row;
             });
    }
}

const DrawCounts& GameDrawCounts(std::int16_t deckSize) {
    if (deckSize > 52) {
        static const DrawCounts withJoker(GameDeck(53));
        return withJoker;
    }
    static const DrawCounts plain(GameDeck(52));
    return plain;
}
