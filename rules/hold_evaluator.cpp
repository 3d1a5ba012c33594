#include "rules/hold_evaluator.h"

#include "rules/binomial.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

struct DeadSet {
    std::array<int, 5> Positions{};
    int Size = 0;
};

// Every set of at most five of the dead cards, the cards out of the deck that are not on the
// table: the inclusion-exclusion below takes them out of the draw.
std::vector<DeadSet> DeadSubsets(const std::vector<int>& dead) {
    std::vector<DeadSet> sets{DeadSet{}};
    for (const int p : dead) {
        const auto before = sets.size();
        for (std::size_t i = 0; i < before; ++i) {
            if (sets[i].Size == 5)
                continue;
            DeadSet grown = sets[i];
            grown.Positions[grown.Size++] = p;
            sets.push_back(grown);
        }
    }
    return sets;
}

// Deck positions are looked up as ascending sets.
void InsertAscending(std::array<int, 5>& set, int& size, int position) {
    int at = size++;
    for (; at > 0 && set[at - 1] > position; --at)
        set[at] = set[at - 1];
    set[at] = position;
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
    std::array<int, 5> slotPosition{};
    for (int i = 0; i < 5; ++i)
        slotPosition[i] = deck.Position[cards[i]];
    std::vector<int> dead;
    for (const CardCode c : deck.Cards)
        if (usedCards[c] && std::find(cards.begin(), cards.end(), c) == cards.end())
            dead.push_back(deck.Position[c]);
    const auto deadSets = DeadSubsets(dead);

    // within[u]: hands of each class holding the cards of mask u and none of the dead cards.
    HoldOutcomes outcomes{};
    for (int u = 0; u < 32; ++u) {
        std::array<int, 5> held{};
        int heldCount = 0;
        for (int i = 0; i < 5; ++i)
            if (u & (1 << i))
                InsertAscending(held, heldCount, slotPosition[i]);
        for (const DeadSet& t : deadSets) {
            if (heldCount + t.Size > 5)
                continue;
            std::array<int, 5> set = held;
            int size = heldCount;
            for (int j = 0; j < t.Size; ++j)
                InsertAscending(set, size, t.Positions[j]);
            counts.AddHandsContaining(set.data(), size, t.Size % 2 ? -1 : 1,
                                      outcomes[u].FinalCounts);
        }
    }
    // Hands that hold u and avoid the discarded slots too: subtract, slot by slot, the hands
    // that contain that slot's card as well (a Möbius transform over supersets).
    for (int bit = 1; bit < 32; bit <<= 1)
        for (int u = 0; u < 32; ++u)
            if (!(u & bit))
                for (int c = 0; c < ComboCount; ++c)
                    outcomes[u].FinalCounts[c] -= outcomes[u | bit].FinalCounts[c];

    const int left = counts.DeckCount() - 5 - static_cast<int>(dead.size());
    for (int u = 0; u < 32; ++u) {
        auto& o = outcomes[u];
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
