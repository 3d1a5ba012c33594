#include "rules/three_deal_tables.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/hand_key.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <mutex>

// For a first hold h with dead slots D (the table's slots it throws) and the other cards dealt
// earlier, W(G ∪ S) is what the hands holding G ∪ S pay, less those that also hold a dead card
// or another dealt card: by inclusion and exclusion, a signed sum of the deck's pay sums of
// G ∪ S with some of them. The holds share most of those sums: with F(G, D) for what the hands
// holding G ∪ S and avoiding D pay, F(G, D) = F(G, D - x) - F(G + x, D - x) for a slot x of D,
// and F(G, {}) is one pay sum with the other dealt cards taken away. So each size of S has one
// short list of such steps, worked out once per hand and run for every S.

namespace {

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

// Some Out cards, whose pay sum together with S adds to or takes from a value.
struct Term {
    HandKey Key;
    std::array<int, 5> Positions{}; // ascending deck positions
    int Count = 0;
    bool Subtract = false;
};

// How the values of one S are worked out: value[0] is 0, the leaves' values are sums of
// terms, and each step takes one value from another.
struct Plan {
    struct Leaf {
        std::size_t Value, FirstTerm, EndTerm;
    };
    struct Step {
        std::size_t Into, From, Less;
    };
    struct Target {
        std::int64_t* Into;
        std::uint64_t* Runs;          // null for S empty
        std::int64_t Draws, WinDraws; // what W must be above for each mask
        std::size_t Value;
    };
    std::vector<Term> Terms;
    std::vector<Leaf> Leaves;
    std::vector<Step> Steps;
    std::vector<Target> Targets;
    std::size_t Values = 1;
};

// Calls visit(count, subtract) with each set of at most `most` of the cards, as a list.
template <typename Visit>
void ForEachSmallSubset(const std::vector<int>& cards, int most, Visit&& visit) {
    std::array<int, 5> chosen{};
    const auto grow = [&](auto& self, std::size_t from, int count) -> void {
        visit(chosen.data(), count);
        if (count == most)
            return;
        for (std::size_t i = from; i < cards.size(); ++i) {
            chosen[static_cast<std::size_t>(count)] = cards[i];
            self(self, i + 1, count + 1);
        }
    };
    grow(grow, 0, 0);
}

} // namespace

void ThreeDealTables::Fill(const DrawCounts& counts, const Hand& cards, const UsedCardFlags& used,
                           const Multipliers& multipliers, std::stop_token stop) {
    Deck = &counts;
    PayMultipliers = multipliers;
    NoneBelowZero =
        std::all_of(multipliers.begin(), multipliers.end(), [](std::int16_t m) { return m >= 0; });
    LeastPositive = std::numeric_limits<std::int16_t>::max(); // where none pays, no win needs it
    for (const std::int16_t m : multipliers)
        if (m > 0)
            LeastPositive = std::min<std::int64_t>(LeastPositive, m);
    Sums = SharedPays(counts, multipliers);
    Cards = cards;
    Out.assign(cards.begin(), cards.end());
    LeftCards.clear();
    for (const CardCode c : counts.Deck().Cards)
        if (used[c]) {
            if (std::find(cards.begin(), cards.end(), c) == cards.end())
                Out.push_back(c);
        } else {
            LeftCards.push_back(c);
        }
    LayOut();
    for (int s = 0; s <= 3; ++s)
        FillSize(s, stop);
    FillFours(stop);
}

void ThreeDealTables::LayOut() {
    const int left = LeftCount();
    std::int64_t size = 0;
    std::int64_t runs = 0;
    for (unsigned hold = 0; hold < 31; ++hold) {
        const int drawn = 5 - std::popcount(hold);
        for (unsigned g = hold;; g = (g - 1) & hold) {
            for (int s = 0; s <= std::min(drawn, 4 - std::popcount(g)); ++s) {
                Offset[hold][g][s] = size;
                size += Choose(left, s);
                if (s > 0) {
                    RunOffset[hold][g][s] = runs;
                    runs += 2 * Choose(left, s - 1);
                }
            }
            if (g == 0)
                break;
        }
    }
    // Every entry is written before it is read; only the run bits are set one by one.
    Arena.resize(static_cast<std::size_t>(size));
    Runs.assign(static_cast<std::size_t>(runs), 0);
}

void ThreeDealTables::FillSize(int s, const std::stop_token& stop) {
    const OddsDeck& deck = Deck->Deck();
    const int left = LeftCount();
    std::vector<int> others; // Out indexes of the cards dealt earlier than the table's
    for (std::size_t i = 5; i < Out.size(); ++i)
        others.push_back(static_cast<int>(i));

    Plan plan;
    std::array<std::size_t, 32> leafOf{};               // by G; 0 while not yet made
    std::array<std::array<std::size_t, 32>, 32> memo{}; // [G][D]; 0 while not yet made
    const auto leaf = [&](unsigned g) {
        if (leafOf[g] != 0)
            return leafOf[g];
        leafOf[g] = plan.Values++;
        const std::size_t first = plan.Terms.size();
        const int room = 5 - s - std::popcount(g);
        ForEachSmallSubset(others, room, [&](const int* extra, int count) {
            Term t;
            const auto add = [&](int out) {
                const CardCode c = Out[static_cast<std::size_t>(out)];
                t.Key.Add(c);
                t.Positions[static_cast<std::size_t>(t.Count++)] = deck.Position[c];
            };
            for (unsigned m = g; m != 0; m &= m - 1)
                add(std::countr_zero(m));
            for (int i = 0; i < count; ++i)
                add(extra[i]);
            std::sort(t.Positions.begin(), t.Positions.begin() + t.Count);
            t.Subtract = count % 2 == 1;
            plan.Terms.push_back(t);
        });
        plan.Leaves.push_back({leafOf[g], first, plan.Terms.size()});
        return leafOf[g];
    };
    const auto avoiding = [&](auto& self, unsigned g, unsigned d) -> std::size_t {
        const int cards = std::popcount(g) + s;
        if (cards > 5)
            return 0; // no hand holds more than five cards
        if (d == 0 || cards == 5)
            return leaf(g);
        if (memo[g][d] != 0)
            return memo[g][d];
        const unsigned x = d & (0u - d);
        const std::size_t from = self(self, g, d & ~x);
        const std::size_t less = self(self, g | x, d & ~x);
        std::size_t value = from;
        if (less != 0) {
            value = plan.Values++;
            plan.Steps.push_back({value, from, less});
        }
        return memo[g][d] = value;
    };
    for (unsigned hold = 0; hold < 31; ++hold) {
        const int drawn = 5 - std::popcount(hold);
        if (drawn < s)
            continue;
        for (unsigned g = hold;; g = (g - 1) & hold) {
            if (std::popcount(g) + s <= 4) {
                const std::int64_t draws = Choose(left - drawn, 5 - std::popcount(g) - s);
                plan.Targets.push_back({Arena.data() + Offset[hold][g][s],
                                        s > 0 ? Runs.data() + RunOffset[hold][g][s] : nullptr,
                                        draws, (LeastPositive + 1) * draws,
                                        avoiding(avoiding, g, 31 & ~hold)});
            }
            if (g == 0)
                break;
        }
    }

    std::vector<std::int64_t> value(plan.Values, 0);
    ForEachSet(left, s, [&](const int* p, std::int64_t index) {
        if (stop.stop_requested())
            return;
        HandKey key;
        std::array<int, 5> positions{}; // ascending, as the cards left are
        for (int i = 0; i < s; ++i) {
            key.Add(LeftCards[static_cast<std::size_t>(p[i])]);
            positions[static_cast<std::size_t>(i)] = deck.Position[LeftCards[p[i]]];
        }
        for (const Plan::Leaf& l : plan.Leaves) {
            std::int64_t sum = 0;
            for (std::size_t i = l.FirstTerm; i < l.EndTerm; ++i) {
                const Term& t = plan.Terms[i];
                const int n = s + t.Count;
                std::int64_t pays;
                if (n == 5) {
                    HandKey hand = key;
                    hand.Counts += t.Key.Counts;
                    hand.Ranks |= t.Key.Ranks;
                    pays = PayMultipliers[hand.Class()];
                } else {
                    std::array<int, 4> merged{};
                    std::merge(positions.begin(), positions.begin() + s, t.Positions.begin(),
                               t.Positions.begin() + t.Count, merged.begin());
                    pays = Sums->PaySum(n, ColexIndex(merged.data(), n));
                }
                sum += t.Subtract ? -pays : pays;
            }
            value[l.Value] = sum;
        }
        for (const Plan::Step& step : plan.Steps)
            value[step.Into] = value[step.From] - value[step.Less];
        // The run of S is the sets with the same cards above its lowest one.
        std::int64_t run = 0;
        for (int i = 1; i < s; ++i)
            run += 2 * Choose(p[i], i);
        const std::uint64_t lowest = s > 0 ? std::uint64_t{1} << p[0] : 0;
        for (const Plan::Target& t : plan.Targets) {
            const std::int64_t w = value[t.Value];
            t.Into[index] = w;
            if (w > t.Draws && t.Runs != nullptr) {
                t.Runs[run] |= lowest;
                if (w > t.WinDraws)
                    t.Runs[run + 1] |= lowest;
            }
        }
    });
}

// Sets of four cards left, by far the most: only the holds of at most one card have them, and
// their W is what the hands of the four with any fifth card pay, less those whose fifth card is
// out, which is the same sum for each hold but for the hand with its held card.
void ThreeDealTables::FillFours(const std::stop_token& stop) {
    const OddsDeck& deck = Deck->Deck();
    const int left = LeftCount();
    struct Target {
        std::int64_t* Into;
        std::uint64_t* Runs;
        std::int64_t Draws, WinDraws;
    };
    std::array<Target, 6> targets{}; // throwing all five, then holding the card of slot x
    for (unsigned i = 0; i < 6; ++i) {
        const unsigned hold = i == 0 ? 0 : 1u << (i - 1);
        const std::int64_t draws = Choose(left - 5 + std::popcount(hold), 1);
        targets[i] = {Arena.data() + Offset[hold][0][4], Runs.data() + RunOffset[hold][0][4], draws,
                      (LeastPositive + 1) * draws};
    }
    std::vector<HandKey> outKeys(Out.size());
    for (std::size_t o = 0; o < Out.size(); ++o)
        outKeys[o].Add(Out[o]);
    ForEachSet(left, 4, [&](const int* p, std::int64_t index) {
        if (stop.stop_requested())
            return;
        HandKey key;
        std::array<int, 4> positions{};
        for (int i = 0; i < 4; ++i) {
            key.Add(LeftCards[static_cast<std::size_t>(p[i])]);
            positions[static_cast<std::size_t>(i)] = deck.Position[LeftCards[p[i]]];
        }
        std::array<std::int64_t, 5> held{}; // what the hand with the card of each slot pays
        std::int64_t none = Sums->PaySum(4, ColexIndex(positions.data(), 4));
        for (std::size_t o = 0; o < Out.size(); ++o) {
            HandKey hand = key;
            hand.Counts += outKeys[o].Counts;
            hand.Ranks |= outKeys[o].Ranks;
            const std::int64_t pays = PayMultipliers[hand.Class()];
            none -= pays;
            if (o < 5)
                held[o] = pays;
        }
        const std::int64_t run = 2 * (p[1] + Choose(p[2], 2) + Choose(p[3], 3));
        const std::uint64_t lowest = std::uint64_t{1} << p[0];
        for (unsigned i = 0; i < 6; ++i) {
            const Target& t = targets[i];
            const std::int64_t w = i == 0 ? none : none + held[i - 1];
            t.Into[index] = w;
            if (w > t.Draws) {
                t.Runs[run] |= lowest;
                if (w > t.WinDraws)
                    t.Runs[run + 1] |= lowest;
            }
        }
    });
}
