#include "rules/three_deal_holds.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/draw_pays.h"
#include "rules/hand_key.h"
#include "rules/third_deal_decision.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <vector>

// How it counts. After a first hold h the second hand is the held cards and a set Y drawn from
// the cards left, and the third deal draws from what is left after that, the first hold's
// discards X out too. For each subset C of the second hand, W(C), the sum of multipliers over
// the five-card hands that contain C and avoid X, depends on C and X alone; the worth of each
// third-deal hold then follows from the 32 values W(C) by taking away what the hands holding
// more of the second hand add (a Möbius transform). The values W are counted once per first
// hand, for every set the second hands share, by inclusion and exclusion over X from the
// deck's pay sums. The second hands are walked with their lowest drawn card innermost, so that
// W of the sets holding it lie in a row of consecutive table entries.

namespace {

// A common multiple of the draw counts of every third-deal hold from n cards.
std::int64_t ThirdDealDenominator(int n) {
    std::int64_t common = 1;
    for (int k = 0; k <= 5; ++k)
        common = std::lcm(common, Choose(n, k));
    return common;
}

// The deck's pay sums for a pay table, counted once and shared by every analysis that uses it.
std::shared_ptr<const DrawPays> SharedPays(const DrawCounts& counts, const Multipliers& pays) {
    // A deck's counts are fixed by its ranks and joker.
    struct Built {
        std::uint16_t Ranks;
        bool Joker;
        Multipliers Pays;
        std::shared_ptr<const DrawPays> Sums;
    };
    static std::mutex lock;
    static std::vector<Built> built;
    const std::lock_guard guard(lock);
    for (const Built& b : built)
        if (b.Ranks == counts.Deck().RankMask && b.Joker == counts.Deck().Joker && b.Pays == pays)
            return b.Sums;
    // A few pay tables at a time: a player who edits them does not fill the memory.
    if (built.size() == 4)
        built.erase(built.begin());
    built.push_back({counts.Deck().RankMask, counts.Deck().Joker, pays,
                     std::make_shared<const DrawPays>(counts, pays)});
    return built.back().Sums;
}

// The 4-bit Möbius transform over supersets, in place, as superset_sums.h lays it out.
template <typename T> void SubtractSupersets4(std::array<T, 16>& v) {
    const auto pass = [&](unsigned bit) {
        for (unsigned high = 0; high < 16; high += 2 * bit)
            for (unsigned low = 0; low < bit; ++low)
                v[high + low] -= v[high + low + bit];
    };
    pass(1);
    pass(2);
    pass(4);
    pass(8);
}

class FirstHoldCount {
  public:
    FirstHoldCount(const DrawCounts& counts, const Hand& cards, const UsedCardFlags& used,
                   const Multipliers& multipliers)
        : Counts(counts), Pays(multipliers), Sums(SharedPays(counts, multipliers)) {
        const OddsDeck& deck = counts.Deck();
        for (int i = 0; i < 5; ++i)
            Out.push_back(cards[i]);
        for (const CardCode c : deck.Cards)
            if (used[c]) {
                if (std::find(cards.begin(), cards.end(), c) == cards.end())
                    Out.push_back(c);
            } else {
                Left.push_back(c);
            }
        Table = cards;
        LeftCount = static_cast<int>(Left.size());
        LayOutTables();
        FillTables();
    }

    ThreeDealHold Hold(unsigned hold, const UsedCardFlags& used, std::stop_token stop) const;

  private:
    // Bits of a set of Out cards: 0 to 4 the table's slots, then the cards out earlier.
    unsigned OutMask() const { return (1u << Out.size()) - 1; }
    unsigned Dead(unsigned hold) const { return OutMask() & ~hold; }

    // W(G ∪ S) for the first hold `hold`, G a subset of its held slots and S the set of
    // `size` left cards with this colex index among the cards left.
    const std::int64_t* Sets(unsigned hold, unsigned g, int size) const {
        return Arena.data() + Offset[hold][g][size];
    }

    void LayOutTables();
    void FillTables();
    std::int64_t PaySumContaining(const int* leftIndexes, int size, unsigned outCards) const;

    const DrawCounts& Counts;
    Multipliers Pays;
    std::shared_ptr<const DrawPays> Sums;
    Hand Table{};
    std::vector<CardCode> Out;  // the table's five, then the other cards dealt in the hand
    std::vector<CardCode> Left; // in ascending deck positions
    int LeftCount = 0;
    std::vector<std::int64_t> Arena;
    std::array<std::array<std::array<std::int64_t, 5>, 32>, 32> Offset{}; // [hold][G][size]
};

void FirstHoldCount::LayOutTables() {
    std::int64_t size = 0;
    for (unsigned hold = 0; hold < 31; ++hold) {
        const int drawn = 5 - std::popcount(hold);
        for (unsigned g = hold;; g = (g - 1) & hold) {
            for (int s = 0; s <= std::min(drawn, 4 - std::popcount(g)); ++s) {
                Offset[hold][g][s] = size;
                size += Choose(LeftCount, s);
            }
            if (g == 0)
                break;
        }
    }
    Arena.assign(static_cast<std::size_t>(size), 0);
}

// The sum of multipliers over the five-card hands of the deck that hold the given left cards
// and Out cards.
std::int64_t FirstHoldCount::PaySumContaining(const int* leftIndexes, int size,
                                              unsigned outCards) const {
    const OddsDeck& deck = Counts.Deck();
    std::array<int, 5> positions{};
    const int n = size + std::popcount(outCards); // at most five
    int at = 0;
    for (int i = 0; i < size; ++i)
        positions[at++] = deck.Position[Left[leftIndexes[i]]];
    for (unsigned m = outCards; m != 0; m &= m - 1)
        positions[at++] = deck.Position[Out[std::countr_zero(m)]];
    if (n == 5) {
        HandKey key;
        for (int i = 0; i < 5; ++i)
            key.Add(deck.Cards[positions[i]]);
        return Pays[key.Class()];
    }
    // Insertion, not std::sort: the compiler cannot see that n stays within the array.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && positions[j - 1] > positions[j]; --j)
            std::swap(positions[j - 1], positions[j]);
    return Sums->PaySum(n, ColexIndex(positions.data(), n));
}

void FirstHoldCount::FillTables() {
    // For each size of S, the tables that take it and the Out sets whose sums they combine.
    struct Term {
        unsigned Cards;
        int Sign;
    };
    struct Target {
        unsigned Hold, G;
        std::vector<Term> Terms;
    };
    const unsigned outs = 1u << Out.size();
    std::vector<std::int64_t> containing(outs);
    for (int s = 0; s <= 4; ++s) {
        std::vector<Target> targets;
        std::vector<unsigned> needed;
        std::vector<bool> isNeeded(outs, false);
        for (unsigned hold = 0; hold < 31; ++hold) {
            if (5 - std::popcount(hold) < s)
                continue;
            const unsigned dead = Dead(hold);
            for (unsigned g = hold;; g = (g - 1) & hold) {
                if (std::popcount(g) + s <= 4) {
                    Target t{hold, g, {}};
                    for (unsigned a = dead;; a = (a - 1) & dead) {
                        if (s + std::popcount(g | a) <= 5) {
                            t.Terms.push_back({g | a, std::popcount(a) % 2 ? -1 : 1});
                            if (!isNeeded[g | a]) {
                                isNeeded[g | a] = true;
                                needed.push_back(g | a);
                            }
                        }
                        if (a == 0)
                            break;
                    }
                    targets.push_back(std::move(t));
                }
                if (g == 0)
                    break;
            }
        }
        ForEachSet(LeftCount, s, [&](const int* p, std::int64_t index) {
            for (const unsigned b : needed)
                containing[b] = PaySumContaining(p, s, b);
            for (const Target& t : targets) {
                std::int64_t sum = 0;
                for (const Term& term : t.Terms)
                    sum += term.Sign * containing[term.Cards];
                Arena[static_cast<std::size_t>(Offset[t.Hold][t.G][s] + index)] = sum;
            }
        });
    }
}

ThreeDealHold FirstHoldCount::Hold(unsigned hold, const UsedCardFlags& used,
                                   std::stop_token stop) const {
    ThreeDealHold result;
    result.HoldMask = static_cast<std::uint8_t>(hold);
    const int drawn = 5 - std::popcount(hold);
    const int thirdLeft = LeftCount - drawn;
    const std::int64_t common = ThirdDealDenominator(thirdLeft);
    result.SecondDeals = Choose(LeftCount, drawn);
    result.Denominator = result.SecondDeals * common;
    if (drawn == 0) {
        const ThirdDealChoice choice =
            DecideThirdDeal(EvaluateHolds(Counts, Table, used, Pays), Pays[EvaluateHand(Table)]);
        result.ThirdDeals = choice.TakeThirdDeal();
        result.Numerator =
            std::max(choice.DrawNumerator, choice.DeclineNumerator) * (common / choice.Denominator);
        return result;
    }
    // A third-deal hold of k cards draws from thirdLeft; its pay sum times Scale[k] is its
    // expected payout over `common`.
    std::array<std::int64_t, 6> scale{};
    for (int k = 0; k <= 5; ++k)
        scale[k] = common / Choose(thirdLeft, 5 - k);

    // The second hand's cards other than the lowest drawn one: bits 0 .. held - 1 the held
    // cards in slot order, then the other drawn cards in ascending order.
    std::array<unsigned, 5> heldSlots{};
    int held = 0;
    for (int i = 0; i < 5; ++i)
        if (hold & (1u << i))
            heldSlots[held++] = 1u << i;
    HandKey heldKey;
    for (int i = 0; i < held; ++i)
        heldKey.Add(Table[std::countr_zero(heldSlots[i])]);

    std::int64_t numerator = 0;
    std::int64_t thirdDeals = 0;
    ForEachSet(LeftCount, drawn - 1, [&](const int* q, std::int64_t) {
        if (stop.stop_requested())
            return;
        std::array<std::int64_t, 16> within{};     // W of the sets without the lowest card
        std::array<const std::int64_t*, 16> row{}; // W of those sets with it, by that card
        for (unsigned c = 0; c < 16; ++c) {
            unsigned g = 0;
            for (int i = 0; i < held; ++i)
                if (c & (1u << i))
                    g |= heldSlots[i];
            std::int64_t index = 0, shifted = 0;
            int s = 0;
            for (int i = 0; i < drawn - 1; ++i)
                if (c & (1u << (held + i))) {
                    index += Choose(q[i], s + 1);
                    shifted += Choose(q[i], s + 2);
                    ++s;
                }
            within[c] = Sets(hold, g, s)[index];
            if (c != 15)
                row[c] = Sets(hold, g, s + 1) + shifted;
        }
        SubtractSupersets4(within);
        HandKey othersKey = heldKey;
        for (int i = 0; i < drawn - 1; ++i)
            othersKey.Add(Left[q[i]]);
        const int lowestEnd = drawn > 1 ? q[0] : LeftCount;
        for (int y = 0; y < lowestEnd; ++y) {
            HandKey key = othersKey;
            key.Add(Left[y]);
            const std::int64_t win = Pays[key.Class()];
            std::array<std::int64_t, 16> with;
            for (unsigned c = 0; c < 15; ++c)
                with[c] = row[c][y];
            with[15] = win;
            SubtractSupersets4(with);
            // The holds by the number of cards they keep: e[c] keeps the set c of the other
            // cards, o[c] the set c and the lowest drawn card.
            const auto e = [&](unsigned c) { return within[c] - with[c]; };
            const auto& o = with;
            const std::int64_t third =
                std::max(
                    {e(0) * scale[0], std::max({e(1), e(2), e(4), e(8), o[0]}) * scale[1],
                     std::max({e(3), e(5), e(6), e(9), e(10), e(12), o[1], o[2], o[4], o[8]}) *
                         scale[2],
                     std::max({e(7), e(11), e(13), e(14), o[3], o[5], o[6], o[9], o[10], o[12]}) *
                         scale[3],
                     std::max({e(15), o[7], o[11], o[13], o[14]}) * scale[4], o[15] * scale[5]}) -
                common;
            const std::int64_t decline = win * common;
            if (third > decline) {
                numerator += third;
                ++thirdDeals;
            } else {
                numerator += decline;
            }
        }
    });
    result.Numerator = numerator;
    result.ThirdDeals = thirdDeals;
    return result;
}

} // namespace

ThreeDealHolds EvaluateThreeDealHolds(const DrawCounts& counts, const Hand& cards,
                                      const UsedCardFlags& used, const Multipliers& multipliers,
                                      std::stop_token stop) {
    const FirstHoldCount count(counts, cards, used, multipliers);
    ThreeDealHolds holds{};
    for (unsigned hold = 0; hold < 32 && !stop.stop_requested(); ++hold)
        holds[hold] = count.Hold(hold, used, stop);
    return holds;
}

bool BetterThreeDealHold(const ThreeDealHold& a, const ThreeDealHold& b) {
    const auto va = static_cast<__int128>(a.Numerator) * b.Denominator;
    const auto vb = static_cast<__int128>(b.Numerator) * a.Denominator;
    if (va != vb)
        return va > vb;
    return a.HoldMask < b.HoldMask;
}

const ThreeDealHold& BestThreeDealHold(const ThreeDealHolds& holds) {
    return *std::min_element(holds.begin(), holds.end(), BetterThreeDealHold);
}

ThreeDealHolds RankedThreeDealHolds(const ThreeDealHolds& holds) {
    ThreeDealHolds ranked = holds;
    std::sort(ranked.begin(), ranked.end(), BetterThreeDealHold);
    return ranked;
}
