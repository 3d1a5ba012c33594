#pragma once
// What lvodds was asked for on its command line.

#include "rules/hold_evaluator.h"
#include "rules/three_deal_game.h"

#include <string>
#include <vector>

struct OddsOptions {
    bool Help = false;
    bool Version = false;
    bool Joker = false;
    Multipliers Pays{};
    std::vector<CardCode> Cards; // none: analyse the whole game; five: rank their holds
    std::vector<CardCode> Out;   // cards already out of the deck besides the five
    int Jobs = 0;                // threads for the whole-game analysis; 0: one per processor
    bool ThreeDeals = false;     // the game of three deals
    bool Strategy = false;       // the strategy chart, or the line that decides five cards
    bool List = false;           // with Strategy: every distinct first deal and its hold
    std::string Checkpoint;      // of a three-deal run: the file of the parts done, or none
    bool Spread = false;         // of a three-deal run: how its hands end and swing
    int FirstPart = 0;           // of a three-deal run: the parts to analyse
    int LastPart = ThreeDealParts - 1;
};

inline constexpr int MaxJobs = 256;

// Throws std::invalid_argument with a message for the user on bad input.
OddsOptions ParseOddsOptions(const std::vector<std::string>& args);

extern const char* const OddsUsage;
