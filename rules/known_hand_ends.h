#pragma once
// How a hand played perfectly ends with the built-in pay table, for each deck, in the game of
// two deals and in that of three: shipped so that the game only reads them. Two deals: the
// final-hand numerators of AnalyseGame (what lvodds [--joker] prints as chances). Three deals:
// the "Ends:" line of
//     lvodds --three-deals --spread [--joker]
// copied into known_hand_ends.cpp.

#include "rules/hand_ends.h"

const HandEnds& KnownHandEnds(bool joker, bool threeDeals);
