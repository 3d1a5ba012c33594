/*
 * Finds the best of the 32 ways to hold a five-card deal without dealing out a draw. SortDeal puts
 * the cards in deck order, so each hold's colex index grows from that of a smaller hold, and the
 * tables give sums over the hands containing it. Inclusion and exclusion then takes out the hands
 * that bring a discarded card back. Best ranks holds by payout and counts classes only for the
 * leaders; PaySums gives the payout sums alone, by the deal's own slots.
 */
#include "rules/first_deal_holds.h"

#include "rules/binomial.h"
#include "rules/hand_key.h"
#include "rules/superset_sums.h"

#include <utility>

namespace {

// Below, bit i of a hold is the deal's i-th card in ascending deck positions.
constexpr auto CardsIn = [] {
    std::array<std::uint8_t, 32> n{};
    for (unsigned m = 1; m < 32; ++m)
        n[m] = static_cast<std::uint8_t>(n[m & (m - 1)] + 1);
    return n;
}();

// Highest set bit: each halving adds one, so 12, 6, 3, 1 gives 3. Entry 0 is also 0 but stands for
// no card.
constexpr auto TopCard = [] {
    std::array<std::uint8_t, 32> top{};
    for (unsigned m = 2; m < 32; ++m)
        top[m] = static_cast<std::uint8_t>(top[m / 2] + 1);
    return top;
}();

struct SortedDeal {
    std::array<int, 5> Position{};
    std::array<CardCode, 5> Code{};
    // The bit of the card's place in the deal as given, kept through the sort to turn sorted holds
    // back into the caller's masks.
    std::array<unsigned, 5> Slot{};
};

SortedDeal SortDeal(const OddsDeck& deck, const Hand& deal) {
    SortedDeal d;
    for (int i = 0; i < 5; ++i) {
        int at = i;
        const int position = deck.Position[deal[i]];
        for (; at > 0 && d.Position[at - 1] > position; --at) {
            d.Position[at] = d.Position[at - 1];
            d.Code[at] = d.Code[at - 1];
            d.Slot[at] = d.Slot[at - 1];
        }
        d.Position[at] = position;
        d.Code[at] = deal[i];
        d.Slot[at] = 1u << i;
    }
    return d;
}

HandKey KeyOf(const SortedDeal& d, unsigned cards) {
    HandKey key;
    for (int i = 0; i < 5; ++i)
        if (cards & (1u << i))
            key.Add(d.Code[i]);
    return key;
}

// Sum of multipliers over the hands that contain each hold (bit i: sorted card i), then over
// those that avoid the discarded cards too; index: each hold's colex index.
void SortedPaySums(const DrawPays& pays, const Multipliers& multipliers, const SortedDeal& d,
                   std::array<std::int64_t, 32>& index, std::array<std::int64_t, 32>& pay) {
    pay[0] = pays.PaySum(0, 0);
    for (unsigned m = 1; m < 32; ++m) {
        // The hold without its top card is a smaller mask, so its index is ready; index[0] must
        // come in as 0. Positions 3, 10, 20 give 3 + 45 + 1140 = 1188.
        index[m] = index[m ^ (1u << TopCard[m])] + Choose(d.Position[TopCard[m]], CardsIn[m]);
        pay[m] = m == 31 ? multipliers[KeyOf(d, 31).Class()] : pays.PaySum(CardsIn[m], index[m]);
    }
    SubtractSupersets([&](unsigned u, unsigned v) { pay[u] -= pay[v]; });
}

} // namespace

FirstDealHolds::FirstDealHolds(const DrawCounts& counts, const DrawPays& pays,
                               const Multipliers& multipliers)
    : Counts(counts), Pays(pays), Pay(multipliers) {
    // Draws come from the cards outside the deal: with 52 cards, holding four leaves 47 draws and
    // holding three 1081.
    for (int held = 0; held <= 5; ++held)
        Draws[held] = Choose(counts.DeckCount() - 5, 5 - held);
}

HoldOutcome FirstDealHolds::Best(const Hand& deal) const {
    const SortedDeal d = SortDeal(Counts.Deck(), deal);
    const HandClass dealClass = KeyOf(d, 31).Class();

    std::array<std::int64_t, 32> index{};
    std::array<std::int64_t, 32> pay{};
    SortedPaySums(Pays, Pay, d, index, pay);

    const auto outcome = [&](unsigned hold) {
        HoldOutcome o;
        for (int i = 0; i < 5; ++i)
            if (hold & (1u << i))
                o.HoldMask = static_cast<std::uint8_t>(o.HoldMask | d.Slot[i]);
        o.DrawCount = Draws[CardsIn[hold]];
        o.PaySum = pay[hold];
        // The hands that contain each superset of the hold, added or taken away by how many
        // discarded cards they hold.
        std::array<RowCounts, 2> banks{};
        const unsigned discarded = 31 & ~hold;
        // Walks every subset of the discarded cards, from all of them down to none. Holding four
        // of 52 cards, the 48 hands containing them go to bank 0 and the deal itself to bank 1,
        // which leaves the 47 draws.
        for (unsigned s = discarded;; s = (s - 1) & discarded) {
            const unsigned v = hold | s;
            RowCounts& into = banks[CardsIn[s] % 2];
            if (v == 31)
                ++into[dealClass];
            else if (CardsIn[v] == 4)
                Counts.AddHandsContainingFour(KeyOf(d, v), into);
            else
                Counts.AddHandsContaining(CardsIn[v], index[v], into);
            if (s == 0)
                break;
        }
        for (int c = 0; c < ComboCount; ++c)
            o.FinalCounts[c] = banks[0][c] - banks[1][c];
        return o;
    };

    // The highest payout first, compared by cross-multiplying; the classes only decide
    // between holds that share it.
    const auto payCompare = [&](unsigned a, unsigned b) {
        // Each sum is multiplied by the other hold's draw count, so averages compare exactly in
        // whole numbers, with no rounding to hide or invent a tie.
        const std::int64_t pa = pay[a] * Draws[CardsIn[b]];
        const std::int64_t pb = pay[b] * Draws[CardsIn[a]];
        return pa < pb ? -1 : pa > pb ? 1 : 0;
    };
    unsigned best = 0;
    unsigned tied = 1;
    for (unsigned u = 1; u < 32; ++u) {
        const int order = payCompare(u, best);
        if (order > 0) {
            best = u;
            tied = 1u << u;
        } else if (order == 0) {
            tied |= 1u << u;
        }
    }
    HoldOutcome winner = outcome(best);
    // A tie never moves best, so it is the lowest mask of those tied and only higher ones remain
    // to be compared.
    for (unsigned u = best + 1; u < 32; ++u)
        if (tied & (1u << u)) {
            HoldOutcome other = outcome(u);
            if (BetterHold(other, winner))
                winner = other;
        }
    return winner;
}

std::array<std::int64_t, 32> FirstDealHolds::PaySums(const Hand& deal) const {
    const SortedDeal d = SortDeal(Counts.Deck(), deal);
    std::array<std::int64_t, 32> index{};
    std::array<std::int64_t, 32> sorted{};
    SortedPaySums(Pays, Pay, d, index, sorted);
    std::array<std::int64_t, 32> bySlots{};
    // Slot bits are a reordering of the sorted bits, so each of the 32 entries is written exactly
    // once.
    for (unsigned hold = 0; hold < 32; ++hold) {
        unsigned slots = 0;
        for (int i = 0; i < 5; ++i)
            if (hold & (1u << i))
                slots |= d.Slot[i];
        bySlots[slots] = sorted[hold];
    }
    return bySlots;
}
