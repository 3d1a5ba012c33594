#pragma once
// How a player's return went over the hands judged: after each hand, what the cards paid per
// credit staked so far, what perfect play's decisions would return on average on the same
// cards, and the band that luck alone gives perfect play over as many hands (95 %, from one
// hand's standard deviation), so that skill and luck show apart.

#include "rules/hand_line.h"

#include <vector>

struct ReturnPoint {
    double Paid = 0; // per credit staked, 1.0 for even money
    double Best = 0;
    double Low = 0, High = 0; // Best's band; both Best without a deviation
};

// hands: oldest first; those without judged figures are left out. deviation: of one hand's
// payout per stake under perfect play, 0 when not known.
std::vector<ReturnPoint> ReturnTrack(const std::vector<HandLine>& hands, double deviation);
