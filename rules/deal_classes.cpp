#include "rules/deal_classes.h"

#include <array>
#include <bit>
#include <vector>

namespace {

struct ClassWalk {
    const std::function<void(const Hand&, int)>& Visit;
    int Part = 0;
    int Parts = 1;
    std::array<std::vector<std::uint16_t>, 6> MasksBySize{}; // rank sets of the deck by size
    std::array<int, 4> Sizes{};                              // cards per suit, largest first
    std::array<int, 4> Chosen{};                             // index into MasksBySize[Sizes[s]]
    std::int64_t FirstChoices = 0; // sets taken by the first suit so far: they go round the parts
    Hand Deal{};
    int Dealt = 0;

    // Suits of equal size take their sets in ascending index order, so each unordered
    // collection of four sets comes once. run: how many suits up to this one hold the same
    // set; such suits can be swapped without making a new deal.
    void Choose(int suit, int weight, int run) {
        if (suit == 4) {
            if (Dealt == 4)
                Deal[4] = JokerCode;
            Visit(Deal, weight);
            return;
        }
        const auto& masks = MasksBySize[Sizes[suit]];
        const bool sameSize = suit > 0 && Sizes[suit] == Sizes[suit - 1];
        for (int i = sameSize ? Chosen[suit - 1] : 0; i < static_cast<int>(masks.size()); ++i) {
            if (suit == 0 && FirstChoices++ % Parts != Part)
                continue;
            Chosen[suit] = i;
            const int before = Dealt;
            for (unsigned m = masks[i]; m != 0; m &= m - 1)
                Deal[Dealt++] = static_cast<CardCode>(suit * 13 + std::countr_zero(m));
            const bool sameSet = sameSize && i == Chosen[suit - 1];
            Choose(suit + 1, sameSet ? weight / (run + 1) : weight, sameSet ? run + 1 : 1);
            Dealt = before;
        }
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
                      const std::function<void(const Hand& deal, int weight)>& visit, int part,
                      int parts) {
    ClassWalk walk{visit, part, parts};
    for (unsigned mask = 0; mask <= AllRanks; ++mask)
        if ((mask & deck.RankMask) == mask && std::popcount(mask) <= 5)
            walk.MasksBySize[std::popcount(mask)].push_back(static_cast<std::uint16_t>(mask));
    std::array<int, 4> sizes{};
    const auto walkSizes = [&] {
        walk.Sizes = sizes;
        walk.Choose(0, 24, 1);
    };
    ForEachSizes(5, 5, 0, sizes, walkSizes);
    if (deck.Joker)
        ForEachSizes(4, 4, 0, sizes, walkSizes);
}
