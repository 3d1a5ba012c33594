#pragma once
// What the table's game buttons may do: which are enabled in each state, within the money
// limits, and what a bet adds. Info, Stats, Help and Quit are always enabled and not listed.

#include "rules/table_state.h"

#include <cstdint>
#include <optional>

// The table's numbers that the buttons depend on.
struct TableFigures {
    TableState State = tsGameOver;
    std::int32_t Credits = 0;
    std::int32_t Stake = 0;
    std::int32_t Win = 0;
    std::int32_t CreditsSpent = 0;
    std::int32_t MaxBet = 0;
    std::int32_t BetStep = 0;
    std::int32_t TopMultiplier = 0;
};

// Enabled or not per button; empty where the state leaves the button as it was, which the
// states it is entered from leave in a fixed condition.
struct TableButtons {
    std::optional<bool> Hold1;
    std::optional<bool> Holds2To5;
    std::optional<bool> Deal;
    std::optional<bool> Bet;
    std::optional<bool> Bet10;
    std::optional<bool> NewGame;
    std::optional<bool> Collect;
};

TableButtons EnabledButtons(const TableFigures& table);

// What one press of Bet (bet10 false) or Bet10 adds to the stake: 1, or the bet step but no
// more than is left below the highest stake.
std::int32_t BetAmount(bool bet10, std::int32_t stake, std::int32_t maxBet, std::int32_t betStep);
