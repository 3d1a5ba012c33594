#pragma once
// The first deals of a deck, taken up to a change of suits: a deal is four sets of ranks, one
// per suit, and the deals that the same sets make in some order of the suits play alike. For
// the 52-card deck the 2,598,960 deals fall into 134,459 classes.

#include "rules/evaluator.h"
#include "rules/odds_deck.h"

#include <cstdint>
#include <functional>

// Calls visit once per class with one deal of it and the number of deals in the class; or,
// for sharing the work, only for the classes of part `part` (0 .. parts - 1): the parts
// together take each class once.
void ForEachDealClass(const OddsDeck& deck,
                      const std::function<void(const Hand& deal, int weight)>& visit, int part = 0,
                      int parts = 1);
