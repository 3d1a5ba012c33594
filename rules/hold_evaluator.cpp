#include "rules/hold_evaluator.h"

#include "rules/binomial.h"
#include "rules/hand_key.h"
#include "rules/superset_sums.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace {

// A card on the table or out of the deck; the walk takes them in ascending deck positions.
struct WalkCard {
    int Position;
    CardCode Code;
    unsigned Slot; // the bit of its table slot, 0 for a card out of the deck
};

struct WalkSet {
    std::int64_t Index = 0; // colex index
    unsigned Slots = 0;
    int Out = 0; // cards out of the deck in the set
    HandKey Key;
};

// Visits set, of Size cards, and every set grown from it by at most 5 - Size of cards[from ..]:
// each card adds to the colex index and the hand key by one addition. The size is a template
// argument so that each level of the walk is a loop of its own.
template <int Size, typename Visit>
void WalkSets(const WalkCard* cards, int count, int from, const WalkSet& set, Visit& visit) {
    visit(set, std::integral_constant<int, Size>{});
    if constexpr (Size < 5)
        for (int i = from; i < count; ++i) {
            WalkSet grown = set;
            grown.Index += Choose(cards[i].Position, Size + 1);
            grown.Slots |= cards[i].Slot;
            grown.Out += cards[i].Slot == 0;
            grown.Key.Add(cards[i].Code);
            WalkSets<Size + 1>(cards, count, i + 1, grown, visit);
        }
}

} // namespace

Multipliers MultipliersOf(const ComboTable& table) {
    Multipliers m{};
    for (int c = 0; c < ComboCount; ++c)
        m[c] = table[c].Multiplier;
    return m;
}

HoldOutcomes EvaluateHolds(const DrawCounts& counts, const Hand& cards,
                           const UsedCardFlags& usedCards, const Multipliers& multipliers) {
    const auto& deck = counts.Deck();
    std::array<WalkCard, 57> walk{};
    int walked = 0;
    for (int i = 0; i < 5; ++i)
        walk[walked++] = {deck.Position[cards[i]], cards[i], 1u << i};
    for (const CardCode c : deck.Cards)
        if (usedCards[c] && std::find(cards.begin(), cards.end(), c) == cards.end())
            walk[walked++] = {deck.Position[c], c, 0};
    const int out = walked - 5;
    std::sort(walk.begin(), walk.begin() + walked,
              [](const WalkCard& a, const WalkCard& b) { return a.Position < b.Position; });

    // First within[u]: hands of each class holding the cards of mask u and none of the cards
    // out of the deck, by inclusion and exclusion over the sets of those: added in one bank,
    // taken away in the other.
    std::array<std::array<RowCounts, 32>, 2> within{};
    const auto visit = [&](const WalkSet& set, auto size) {
        RowCounts& into = within[set.Out % 2][set.Slots];
        if constexpr (size == 5)
            ++into[set.Key.Class()];
        else if constexpr (size == 4)
            counts.AddHandsContainingFour(set.Key, into);
        else
            counts.AddHandsContaining(size, set.Index, into);
    };
    WalkSets<0>(walk.data(), walked, 0, WalkSet{}, visit);
    for (int u = 0; u < 32; ++u)
        for (int c = 0; c < RowWidth; ++c)
            within[0][u][c] -= within[1][u][c];
    // Hands that hold u and avoid the discarded slots too.
    SubtractSupersets([&](unsigned u, unsigned v) {
        for (int c = 0; c < RowWidth; ++c)
            within[0][u][c] -= within[0][v][c];
    });

    const int left = counts.DeckCount() - 5 - out;
    HoldOutcomes outcomes{};
    for (int u = 0; u < 32; ++u) {
        auto& o = outcomes[u];
        std::copy_n(within[0][u].begin(), ComboCount, o.FinalCounts.begin());
        o.HoldMask = static_cast<std::uint8_t>(u);
        o.DrawCount = Choose(left, 5 - std::popcount(static_cast<unsigned>(u)));
        for (int c = 0; c < ComboCount; ++c)
            o.PaySum += static_cast<std::int64_t>(o.FinalCounts[c]) * multipliers[c];
    }
    return outcomes;
}

bool BetterHold(const HoldOutcome& a, const HoldOutcome& b) {
    // Ratios compared by cross-multiplying: exact, no rounding can make a false tie.
    const auto pa = a.PaySum * b.DrawCount;
    const auto pb = b.PaySum * a.DrawCount;
    if (pa != pb)
        return pa > pb;
    for (int c = RoyalFlush; c >= Nothing; --c) {
        const auto fa = static_cast<std::int64_t>(a.FinalCounts[c]) * b.DrawCount;
        const auto fb = static_cast<std::int64_t>(b.FinalCounts[c]) * a.DrawCount;
        if (fa != fb)
            return fa > fb;
    }
    return a.HoldMask < b.HoldMask;
}

const HoldOutcome& BestHold(const HoldOutcomes& outcomes) {
    return *std::min_element(outcomes.begin(), outcomes.end(), BetterHold);
}

HoldOutcomes RankedHolds(const HoldOutcomes& outcomes) {
    HoldOutcomes ranked = outcomes;
    std::sort(ranked.begin(), ranked.end(), BetterHold);
    return ranked;
}
