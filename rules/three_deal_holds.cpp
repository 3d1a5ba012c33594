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

constexpr auto Ones = [] {
    std::array<int, 16> n{};
    for (unsigned c = 0; c < 16; ++c)
        n[c] = std::popcount(c);
    return n;
}();

class FirstHoldCount {
  public:
    FirstHoldCount(const DrawCounts& counts, const Hand& cards, const UsedCardFlags& used,
                   const Multipliers& multipliers, std::stop_token stop)
        : Counts(counts), Pays(multipliers),
          Bounded(std::all_of(multipliers.begin(), multipliers.end(),
                              [](std::int16_t m) { return m >= 0; })),
          Sums(SharedPays(counts, multipliers)) {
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
        FillTables(stop);
    }

    // secondDeal: the hold's outcome in a game of two deals, whose pay sum is the wins of
    // every second deal.
    ThreeDealHold Hold(unsigned hold, const HoldOutcome& secondDeal, const UsedCardFlags& used,
                       std::stop_token stop) const;

  private:
    // Bits of a set of Out cards: 0 to 4 the table's slots, then the cards out earlier.
    unsigned OutMask() const { return (1u << Out.size()) - 1; }
    unsigned Dead(unsigned hold) const { return OutMask() & ~hold; }

    // W(G ∪ S) for the first hold `hold`, G a subset of its held slots and S the set of
    // `size` left cards with this colex index among the cards left.
    const std::int64_t* Sets(unsigned hold, unsigned g, int size) const {
        return Arena.data() + Offset[hold][g][size];
    }
    // Beside each entry of those tables, the first entry from it on in its run (the sets that
    // differ only in their lowest card) whose hands pay more than the hold has draws, so more
    // than one stake on average: the only sets that can make a third deal worth its stake
    // when the second hand may pay nothing. NoneAbove where there is none.
    const std::int32_t* Promising(unsigned hold, unsigned g, int size) const {
        return Next.data() + Offset[hold][g][size];
    }

    void LayOutTables();
    void FillTables(std::stop_token stop);

    const DrawCounts& Counts;
    Multipliers Pays;
    bool Bounded; // no multiplier below 0
    std::shared_ptr<const DrawPays> Sums;
    Hand Table{};
    std::vector<CardCode> Out;  // the table's five, then the other cards dealt in the hand
    std::vector<CardCode> Left; // in ascending deck positions
    int LeftCount = 0;
    std::vector<std::int64_t> Arena;
    std::vector<std::int32_t> Next;
    static constexpr std::int32_t NoneAbove = std::numeric_limits<std::int32_t>::max();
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
    Next.assign(static_cast<std::size_t>(size), NoneAbove);
}

void FirstHoldCount::FillTables(std::stop_token stop) {
    // For each size of S, the tables that take it, each the sum of the `containing` entries of
    // some Out sets: those with an even number of dead cards added, the others taken away.
    struct Target {
        std::int64_t* Into;
        std::size_t Added, TakenAway, End; // into cards
    };
    const unsigned outs = 1u << Out.size();
    std::vector<std::int64_t> containing(outs);
    std::array<std::vector<bool>, 5> runStarts; // by size, by colex index: the lowest card first
    for (int s = 0; s <= 4; ++s) {
        runStarts[s].assign(static_cast<std::size_t>(Choose(LeftCount, s)), true);
        std::vector<Target> targets;
        std::vector<unsigned> cards;
        std::vector<unsigned> needed;
        std::vector<bool> isNeeded(outs, false);
        for (unsigned hold = 0; hold < 31; ++hold) {
            if (5 - std::popcount(hold) < s)
                continue;
            const unsigned dead = Dead(hold);
            for (unsigned g = hold;; g = (g - 1) & hold) {
                if (std::popcount(g) + s <= 4) {
                    const auto addTerms = [&](int odd) {
                        for (unsigned a = dead;; a = (a - 1) & dead) {
                            if (s + std::popcount(g | a) <= 5 && std::popcount(a) % 2 == odd) {
                                cards.push_back(g | a);
                                if (!isNeeded[g | a]) {
                                    isNeeded[g | a] = true;
                                    needed.push_back(g | a);
                                }
                            }
                            if (a == 0)
                                break;
                        }
                    };
                    Target t{Arena.data() + Offset[hold][g][s], cards.size(), 0, 0};
                    addTerms(0);
                    t.TakenAway = cards.size();
                    addTerms(1);
                    t.End = cards.size();
                    targets.push_back(t);
                }
                if (g == 0)
                    break;
            }
        }
        // Per Out set: its cards' key, and their deck positions in ascending order.
        const OddsDeck& deck = Counts.Deck();
        std::vector<HandKey> outKeys(outs);
        std::vector<std::array<int, 5>> outPositions(outs);
        for (const unsigned b : needed) {
            int n = 0;
            for (unsigned m = b; m != 0; m &= m - 1) {
                outKeys[b].Add(Out[std::countr_zero(m)]);
                outPositions[b][n++] = deck.Position[Out[std::countr_zero(m)]];
            }
            std::sort(outPositions[b].begin(), outPositions[b].begin() + n);
        }
        ForEachSet(LeftCount, s, [&](const int* p, std::int64_t index) {
            if (stop.stop_requested())
                return;
            runStarts[s][static_cast<std::size_t>(index)] = s == 0 || p[0] == 0;
            HandKey key;
            std::array<int, 5> positions{}; // ascending, as the cards left are
            for (int i = 0; i < s; ++i) {
                key.Add(Left[p[i]]);
                positions[i] = deck.Position[Left[p[i]]];
            }
            // The hands of the deck that hold the left cards of S and the Out cards of b.
            for (const unsigned b : needed) {
                const int n = s + std::popcount(b);
                if (n == 5) {
                    HandKey hand = key;
                    hand.Counts += outKeys[b].Counts;
                    hand.Ranks |= outKeys[b].Ranks;
                    containing[b] = Pays[hand.Class()];
                    continue;
                }
                std::array<int, 4> merged{};
                std::merge(positions.begin(), positions.begin() + s, outPositions[b].begin(),
                           outPositions[b].begin() + (n - s), merged.begin());
                containing[b] = Sums->PaySum(n, ColexIndex(merged.data(), n));
            }
            for (const Target& t : targets) {
                std::int64_t sum = 0;
                std::size_t i = t.Added;
                for (; i < t.TakenAway; ++i)
                    sum += containing[cards[i]];
                for (; i < t.End; ++i)
                    sum -= containing[cards[i]];
                t.Into[index] = sum;
            }
        });
    }

    for (unsigned hold = 0; hold < 31; ++hold) {
        const int drawn = 5 - std::popcount(hold);
        for (unsigned g = hold;; g = (g - 1) & hold) {
            for (int s = 1; s <= std::min(drawn, 4 - std::popcount(g)); ++s) {
                const std::int64_t draws = Choose(LeftCount - drawn, 5 - std::popcount(g) - s);
                const std::int64_t* w = Sets(hold, g, s);
                std::int32_t* next = Next.data() + Offset[hold][g][s];
                const auto& starts = runStarts[s];
                for (auto i = static_cast<std::int32_t>(starts.size()) - 1; i >= 0; --i) {
                    const bool last = i + 1 == static_cast<std::int32_t>(starts.size()) ||
                                      starts[static_cast<std::size_t>(i) + 1];
                    next[i] = w[i] > draws ? i : last ? NoneAbove : next[i + 1];
                }
            }
            if (g == 0)
                break;
        }
    }
}

ThreeDealHold FirstHoldCount::Hold(unsigned hold, const HoldOutcome& secondDeal,
                                   const UsedCardFlags& used, std::stop_token stop) const {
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
    std::array<std::int64_t, 6> scale{}, draws{};
    for (int k = 0; k <= 5; ++k) {
        draws[k] = Choose(thirdLeft, 5 - k);
        scale[k] = common / draws[k];
    }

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

    // Per subset c of the other cards: the tables of W for its held slots and its number of
    // drawn cards, which only the colex index of those drawn cards picks an entry of.
    std::array<const std::int64_t*, 16> withinTable{}, rowTable{};
    std::array<const std::int32_t*, 16> promisingTable{};
    for (unsigned c = 0; c < 16; ++c) {
        unsigned g = 0;
        for (int i = 0; i < held; ++i)
            if (c & (1u << i))
                g |= heldSlots[i];
        const int s = Ones[c >> held];
        withinTable[c] = Sets(hold, g, s);
        if (c != 15) {
            rowTable[c] = Sets(hold, g, s + 1);
            promisingTable[c] = Promising(hold, g, s + 1);
        }
    }
    const unsigned drawnSets = 1u << (drawn - 1);

    // Every second deal counts its win; one that goes on to a third deal adds what that gains.
    std::int64_t numerator = secondDeal.PaySum * common;
    std::int64_t thirdDeals = 0;
    // By a subset d of the other drawn cards (bit j: the j-th lowest), the colex index of d,
    // and that of d one place up, for the lowest card below them.
    std::array<std::int64_t, 16> index{}, shifted{};
    ForEachSet(LeftCount, drawn - 1, [&](const int* q, std::int64_t) {
        if (stop.stop_requested())
            return;
        if (drawn > 1 && q[0] > 0) {
            // In colex order the lowest card has moved one place up, the others stayed.
            for (unsigned d = 1; d < drawnSets; d += 2) {
                index[d] += 1;
                shifted[d] += q[0] - 1;
            }
        } else {
            for (unsigned d = 1; d < drawnSets; ++d) {
                const int top = 31 - std::countl_zero(d);
                const unsigned rest = d & ~(1u << top);
                index[d] = index[rest] + Choose(q[top], Ones[rest] + 1);
                shifted[d] = shifted[rest] + Choose(q[top], Ones[rest] + 2);
            }
        }
        std::array<std::int64_t, 16> within;           // W of the sets without the lowest card
        std::array<const std::int64_t*, 16> row;       // W of those sets with it, by that card
        std::array<const std::int32_t*, 16> promising; // Promising beside row[c]
        for (unsigned c = 0; c < 16; ++c) {
            within[c] = withinTable[c][index[c >> held]];
            if (c != 15) {
                row[c] = rowTable[c] + shifted[c >> held];
                promising[c] = promisingTable[c] + shifted[c >> held];
            }
        }
        SubtractSupersets4(within);
        HandKey othersKey = heldKey;
        for (int i = 0; i < drawn - 1; ++i)
            othersKey.Add(Left[q[i]]);
        const int lowestEnd = drawn > 1 ? q[0] : LeftCount;
        // The least pay sums that beat declining the win `beaten`, for a hold of k cards, and
        // which holds without the lowest card are above theirs.
        std::int64_t beaten = -1;
        std::array<std::int64_t, 6> beat{};
        unsigned withinBeating = 0;
        // With no multiplier below 0, a hold's pay sum is at most what the hands that hold it
        // and avoid X pay, whatever other cards of the second hand they hold too; and a third
        // deal is worth taking only for a hold whose pay sum is more than the win and the
        // stake times its draws. Only the holds whose bound is above that are counted
        // exactly, and the bounds settle most second deals, and most runs of them, at once.
        const auto leaf = [&](int y) {
            std::array<std::int64_t, 16> with;
            for (unsigned c = 0; c < 15; ++c)
                with[c] = row[c][y];
            HandKey key = othersKey;
            key.Add(Left[y]);
            const std::int64_t win = Pays[key.Class()];
            with[15] = win;
            // Bit c: the hold of c and the lowest card, or that of c alone, may beat declining.
            unsigned withLowest = 0x7fff;
            unsigned withoutLowest = 0xffff;
            if (Bounded) {
                if (win != beaten) {
                    beaten = win;
                    for (int k = 0; k <= 5; ++k)
                        beat[k] = (win + 1) * draws[k];
                    withinBeating = 0;
                    for (unsigned c = 0; c < 16; ++c)
                        withinBeating |= unsigned{within[c] > beat[Ones[c]]} << c;
                }
                withLowest = 0;
                for (unsigned c = 0; c < 15; ++c)
                    withLowest |= unsigned{with[c] > beat[Ones[c] + 1]} << c;
                withoutLowest = withinBeating;
                if ((withLowest | withoutLowest) == 0)
                    return;
            }
            // The pay sum of the set c with the lowest card is what the hands that hold c and
            // it add, less those that hold more of the others.
            const auto exact = [&](unsigned c) {
                std::int64_t sum = 0;
                const unsigned others = 15 & ~c;
                for (unsigned more = others;; more = (more - 1) & others) {
                    sum += Ones[more] % 2 ? -with[c | more] : with[c | more];
                    if (more == 0)
                        break;
                }
                return sum;
            };
            const std::int64_t decline = win * common;
            std::int64_t best = decline + common; // what a hold must beat
            for (unsigned m = withLowest | withoutLowest; m != 0; m &= m - 1) {
                const auto c = static_cast<unsigned>(std::countr_zero(m));
                const std::int64_t both = exact(c);
                if (withLowest & (1u << c))
                    best = std::max(best, both * scale[Ones[c] + 1]);
                if (withoutLowest & (1u << c))
                    best = std::max(best, (within[c] - both) * scale[Ones[c]]);
            }
            const std::int64_t third = best - common;
            if (third > decline) {
                numerator += third - decline;
                ++thirdDeals;
            }
        };
        if (!Bounded) {
            for (int y = 0; y < lowestEnd; ++y)
                leaf(y);
            return;
        }
        RowCounts fifth{};
        Counts.AddHandsContainingFour(othersKey, fifth);
        std::int64_t leastWin = std::numeric_limits<std::int64_t>::max();
        for (int k = 0; k < ComboCount; ++k)
            if (fifth[k] != 0)
                leastWin = std::min<std::int64_t>(leastWin, Pays[k]);
        const bool withinPromising = [&] {
            for (unsigned c = 0; c < 16; ++c)
                if (within[c] > draws[Ones[c]])
                    return true;
            return false;
        }();
        if (leastWin > 0 || withinPromising) {
            for (int y = 0; y < lowestEnd; ++y)
                leaf(y);
            return;
        }
        // The second hand may pay nothing and no hold without the lowest card is worth its
        // stake: only the lowest cards that make some hold promising need a look.
        std::uint64_t candidates = 0;
        for (unsigned c = 0; c < 15; ++c)
            for (int from = 0; from < lowestEnd;) {
                const std::int32_t at = promising[c][from];
                if (at == NoneAbove)
                    break;
                const auto y = static_cast<int>(at - shifted[c >> held]);
                if (y >= lowestEnd)
                    break;
                candidates |= std::uint64_t{1} << y;
                from = y + 1;
            }
        for (; candidates != 0; candidates &= candidates - 1)
            leaf(std::countr_zero(candidates));
    });
    result.Numerator = numerator;
    result.ThirdDeals = thirdDeals;
    return result;
}

} // namespace

ThreeDealHolds EvaluateThreeDealHolds(const DrawCounts& counts, const Hand& cards,
                                      const UsedCardFlags& used, const Multipliers& multipliers,
                                      std::stop_token stop) {
    const FirstHoldCount count(counts, cards, used, multipliers, stop);
    const HoldOutcomes secondDeals = EvaluateHolds(counts, cards, used, multipliers);
    ThreeDealHolds holds{};
    for (unsigned hold = 0; hold < 32 && !stop.stop_requested(); ++hold)
        holds[hold] = count.Hold(hold, secondDeals[hold], used, stop);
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
