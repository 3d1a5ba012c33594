#include "rules/draw_counts.h"

#include "rules/binomial.h"
#include "rules/evaluator.h"

#include <algorithm>

namespace {

// Colex rank of ascending positions: the index of the set among all sets of its size.
std::int64_t SetIndex(const int* p, int count) {
    std::int64_t index = 0;
    for (int i = 0; i < count; ++i)
        index += Choose(p[i], i + 1);
    return index;
}

// Fills table[set of size k] from table[sets of size k + 1]: each hand that contains a set
// of k cards contains it together with each of its 5 - k other cards.
template <typename Larger>
void SumDown(int n, int k, const std::vector<Larger>& larger, std::vector<std::int32_t>& table) {
    table.assign(static_cast<std::size_t>(Choose(n, k)) * ComboCount, 0);
    std::array<int, 5> set{};
    std::array<int, 5> grown{};
    // Walk every k-set in lexicographic order.
    for (int i = 0; i < k; ++i)
        set[i] = i;
    while (true) {
        auto* out = &table[static_cast<std::size_t>(SetIndex(set.data(), k)) * ComboCount];
        for (int x = 0; x < n; ++x) {
            if (std::find(set.begin(), set.begin() + k, x) != set.begin() + k)
                continue;
            const auto at = std::lower_bound(set.begin(), set.begin() + k, x) - set.begin();
            std::copy(set.begin(), set.begin() + at, grown.begin());
            grown[at] = x;
            std::copy(set.begin() + at, set.begin() + k, grown.begin() + at + 1);
            const auto* in =
                &larger[static_cast<std::size_t>(SetIndex(grown.data(), k + 1)) * ComboCount];
            for (int c = 0; c < ComboCount; ++c)
                out[c] += in[c];
        }
        for (int c = 0; c < ComboCount; ++c)
            out[c] /= 5 - k;
        int i = k - 1;
        while (i >= 0 && set[i] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++set[i];
        for (int j = i + 1; j < k; ++j)
            set[j] = set[j - 1] + 1;
    }
}

} // namespace

DrawCounts::DrawCounts(OddsDeck deck) : CountedDeck(std::move(deck)) {
    const int n = DeckCount();
    const auto& cards = CountedDeck.Cards;
    Four.assign(static_cast<std::size_t>(Choose(n, 4)) * ComboCount, 0);
    for (int e = 4; e < n; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int a = 0; a < b; ++a) {
                        const Hand hand{cards[a], cards[b], cards[c], cards[d], cards[e]};
                        const int cls = EvaluateHand(hand);
                        const std::int64_t ca = Choose(a, 1), cb1 = Choose(b, 1),
                                           cb2 = Choose(b, 2), cc2 = Choose(c, 2),
                                           cc3 = Choose(c, 3), cd3 = Choose(d, 3),
                                           cd4 = Choose(d, 4), ce4 = Choose(e, 4);
                        // The five sets of four, each leaving one card out.
                        const std::int64_t sets[5] = {cb1 + cc2 + cd3 + ce4, ca + cc2 + cd3 + ce4,
                                                      ca + cb2 + cd3 + ce4, ca + cb2 + cc3 + ce4,
                                                      ca + cb2 + cc3 + cd4};
                        for (const auto s : sets)
                            ++Four[static_cast<std::size_t>(s) * ComboCount + cls];
                    }
    SumDown(n, 3, Four, Three);
    SumDown(n, 2, Three, Two);
    SumDown(n, 1, Two, One);
    for (int p = 0; p < n; ++p)
        for (int c = 0; c < ComboCount; ++c)
            None[c] += One[static_cast<std::size_t>(p) * ComboCount + c];
    for (auto& v : None)
        v /= 5;
}

void DrawCounts::AddHandsContaining(const int* positions, int count, int sign,
                                    ClassCounts& into) const {
    const auto add = [&](const auto* row) {
        for (int c = 0; c < ComboCount; ++c)
            into[c] += sign * static_cast<std::int32_t>(row[c]);
    };
    const auto row = [&](int size) {
        return static_cast<std::size_t>(SetIndex(positions, size)) * ComboCount;
    };
    switch (count) {
    case 0:
        add(None.data());
        break;
    case 1:
        add(&One[row(1)]);
        break;
    case 2:
        add(&Two[row(2)]);
        break;
    case 3:
        add(&Three[row(3)]);
        break;
    case 4:
        add(&Four[row(4)]);
        break;
    default: {
        const auto& cards = CountedDeck.Cards;
        const Hand hand{cards[positions[0]], cards[positions[1]], cards[positions[2]],
                        cards[positions[3]], cards[positions[4]]};
        into[EvaluateHand(hand)] += sign;
    }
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
