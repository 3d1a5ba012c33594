#include "rules/deal_classes.h"

#include <array>
#include <bit>
#include <vector>

namespace {

struct ClassWalk {
    const OddsDeck& Deck;
    const std::function<void(const Hand&, int)>& Visit;
    std::array<std::vector<std::uint16_t>, 6> MasksBySize; // rank sets of the deck by size
    std::array<int, 4> Sizes{};                            // cards per suit, largest first
    std::array<int, 4> Chosen{};                           // index into MasksBySize[Sizes[s]]

    // Suits of equal size take their sets in ascending index order, so each unordered
    // collection of four sets comes once.
    void Choose(int suit) {
        if (suit == 4) {
            Emit();
            return;
        }
        const auto& masks = MasksBySize[Sizes[suit]];
        const bool sameAsBefore = suit > 0 && Sizes[suit] == Sizes[suit - 1];
        for (int i = sameAsBefore ? Chosen[suit - 1] : 0; i < static_cast<int>(masks.size()); ++i) {
            Chosen[suit] = i;
            Choose(suit + 1);
        }
    }

    void Emit() {
        Hand deal{};
        int n = 0;
        int run = 1;
        int weight = 24;
        for (int s = 0; s < 4; ++s) {
            const std::uint16_t mask = MasksBySize[Sizes[s]][Chosen[s]];
            for (int r = 0; r < 13; ++r)
                if (mask & (1u << r))
                    deal[n++] = static_cast<CardCode>(s * 13 + r);
            // Suits holding the same set can be swapped without making a new deal.
            if (s > 0 && Sizes[s] == Sizes[s - 1] && Chosen[s] == Chosen[s - 1])
                weight /= ++run;
            else
                run = 1;
        }
        if (n == 4)
            deal[n] = JokerCode;
        Visit(deal, weight);
    }
};

void ForEachSizes(int total, int largest, int suit, std::array<int, 4>& sizes,
                  const std::function<void()>& visit) {
    if (suit == 4) {
        if (total == 0)
            visit();
        return;
    }
    for (int k = std::min(total, largest); k >= 0; --k) {
        sizes[suit] = k;
        ForEachSizes(total - k, k, suit + 1, sizes, visit);
    }
}

} // namespace

void ForEachDealClass(const OddsDeck& deck,
                      const std::function<void(const Hand& deal, int weight)>& visit) {
    ClassWalk walk{deck, visit, {}, {}, {}};
    for (unsigned mask = 0; mask <= AllRanks; ++mask)
        if ((mask & deck.RankMask) == mask && std::popcount(mask) <= 5)
            walk.MasksBySize[std::popcount(mask)].push_back(static_cast<std::uint16_t>(mask));
    std::array<int, 4> sizes{};
    const auto walkSizes = [&] {
        walk.Sizes = sizes;
        walk.Choose(0);
    };
    ForEachSizes(5, 5, 0, sizes, walkSizes);
    if (deck.Joker)
        ForEachSizes(4, 4, 0, sizes, walkSizes);
}
