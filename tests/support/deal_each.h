#pragma once
// Drawing dealt out one hand at a time, for the tests that count a draw by hand against the
// analysis.

#include "rules/deck.h"
#include "rules/evaluator.h"
#include "rules/odds_deck.h"

#include <cstddef>
#include <vector>

// The cards of deck not yet used.
inline std::vector<CardCode> DeckLeft(const OddsDeck& deck, const UsedCardFlags& used) {
    std::vector<CardCode> left;
    for (const CardCode c : deck.Cards)
        if (!used[c])
            left.push_back(c);
    return left;
}

// Calls visit(hand) for every way to fill the slots not in mask from left, one by one.
template <typename Visit>
void DealEach(const Hand& table, unsigned mask, const std::vector<CardCode>& left, Visit&& visit) {
    std::vector<int> slots;
    for (int i = 0; i < 5; ++i)
        if (!(mask & (1u << i)))
            slots.push_back(i);
    Hand h = table;
    const auto deal = [&](auto& self, std::size_t k, std::size_t from) -> void {
        if (k == slots.size()) {
            visit(h);
            return;
        }
        for (std::size_t i = from; i < left.size(); ++i) {
            h[slots[k]] = left[i];
            self(self, k + 1, i + 1);
        }
    };
    deal(deal, 0, 0);
}
