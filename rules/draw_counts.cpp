#include "rules/draw_counts.h"

#include "rules/binomial.h"
#include "rules/hand_key.h"

#include <algorithm>

namespace {

// The hands that contain a set depend only on its ranks, on whether it holds the joker and on
// whether its other cards share a suit: its kind. Sets of one kind share one counted row.
class RowsByKind {
  public:
    RowsByKind() : Slots(1 << 13) {}

    static std::uint64_t KindOf(const HandKey& key, int size) {
        constexpr std::uint64_t rankFields = (1ull << 39) - 1;
        bool suited = false;
        for (int s = 0; s < 4; ++s)
            suited = suited || static_cast<int>((key.Counts >> (40 + 4 * s)) & 15) == size;
        return (key.Counts & rankFields) | std::uint64_t{key.Ranks >> 13} << 40 |
               std::uint64_t{suited} << 41 | 1ull << 42;
    }

    // The number of the kind's row, appended to rows as count() gives it the first time the
    // kind is asked for.
    template <typename T, typename Count>
    std::uint16_t Row(std::uint64_t kind, std::vector<T>& rows, Count&& count) {
        std::size_t at = (kind * 0x9E3779B97F4A7C15ull) >> 51;
        while (Slots[at].Kind != kind) {
            if (Slots[at].Kind == 0) {
                const auto row = static_cast<std::uint16_t>(rows.size() / RowWidth);
                Slots[at] = {kind, row};
                const RowCounts counted = count();
                rows.insert(rows.end(), counted.begin(), counted.end());
                return row;
            }
            at = (at + 1) & (Slots.size() - 1);
        }
        return Slots[at].Row;
    }

  private:
    struct Slot {
        std::uint64_t Kind = 0;
        std::uint16_t Row = 0;
    };
    std::vector<Slot> Slots;
};

// Calls visit(positions, colex index) for every set of size positions below n, in colex order.
template <typename Visit> void ForEachSet(int n, int size, Visit&& visit) {
    std::array<int, 6> p{};
    for (int i = 0; i < size; ++i)
        p[i] = i;
    p[size] = n;
    for (std::int64_t index = 0; size <= n; ++index) {
        visit(p.data(), index);
        int j = 0;
        while (j < size && p[j] + 1 == p[j + 1])
            ++j;
        if (j == size)
            break;
        ++p[j];
        for (int i = 0; i < j; ++i)
            p[i] = i;
    }
}

// Points rowOf[set of size cards] at the row of the hands of each class containing it, counted
// into rows by count(positions) once per kind.
template <typename T, typename Count>
void Fill(const OddsDeck& deck, int size, std::vector<std::uint16_t>& rowOf, std::vector<T>& rows,
          Count&& count) {
    const int n = static_cast<int>(deck.Cards.size());
    rowOf.assign(static_cast<std::size_t>(Choose(n, size)), 0);
    RowsByKind kinds;
    ForEachSet(n, size, [&](const int* p, std::int64_t index) {
        HandKey key;
        for (int i = 0; i < size; ++i)
            key.Add(deck.Cards[p[i]]);
        rowOf[static_cast<std::size_t>(index)] =
            kinds.Row(RowsByKind::KindOf(key, size), rows, [&] { return count(p); });
    });
    rows.shrink_to_fit();
}

} // namespace

std::int64_t ColexIndex(const int* positions, int count) {
    std::int64_t index = 0;
    for (int i = 0; i < count; ++i)
        index += Choose(positions[i], i + 1);
    return index;
}

DrawCounts::DrawCounts(OddsDeck deck) : CountedDeck(std::move(deck)) {
    const auto& cards = CountedDeck.Cards;
    const int n = DeckCount();
    Fill(CountedDeck, 4, RowOf[4], Four, [&](const int* p) {
        HandKey key;
        for (int i = 0; i < 4; ++i)
            key.Add(cards[p[i]]);
        RowCounts row{};
        for (int x = 0; x < n; ++x) {
            if (std::find(p, p + 4, x) != p + 4)
                continue;
            HandKey hand = key;
            hand.Add(cards[x]);
            ++row[hand.Class()];
        }
        return row;
    });
    // Each hand that contains a set of k cards contains it together with each of its 5 - k
    // other cards.
    for (int size = 3; size >= 0; --size) {
        Fill(CountedDeck, size, RowOf[size], Smaller[size], [&](const int* p) {
            RowCounts row{};
            std::array<int, 5> grown{};
            for (int x = 0; x < n; ++x) {
                if (std::find(p, p + size, x) != p + size)
                    continue;
                const auto at = std::lower_bound(p, p + size, x) - p;
                std::copy(p, p + at, grown.begin());
                grown[at] = x;
                std::copy(p + at, p + size, grown.begin() + at + 1);
                AddHandsContaining(size + 1, ColexIndex(grown.data(), size + 1), row);
            }
            for (auto& v : row)
                v /= 5 - size;
            return row;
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
