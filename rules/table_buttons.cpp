/*
 * Maps the table's state and money to the condition of seven buttons, without changing anything
 * itself. The lists are positional and must follow the field order of TableButtons: Hold1,
 * Holds2To5, Deal, Bet, Bet10, NewGame, Collect.
 */
#include "rules/table_buttons.h"

#include "rules/money_limits.h"

#include <algorithm>

TableButtons EnabledButtons(const TableFigures& t) {
    switch (t.State) {
    case tsGameOver:
        return {false, false, false, false, false, CanStartGame(t.CreditsSpent), false};
    case tsBetting: {
        const bool belowMax = t.Stake < t.MaxBet;
        const auto fits = [&t](std::int32_t amount) {
            return BetFits(t.Credits, t.Stake, amount, t.TopMultiplier);
        };
        return {false,
                false,
                t.Stake > 0,
                belowMax && t.Credits > 0 && fits(1),
                belowMax && t.Credits >= t.BetStep &&
                    fits(BetAmount(true, t.Stake, t.MaxBet, t.BetStep)),
                false,
                false};
    }
    case tsHolding:
        return {true, true, std::nullopt, false, false, std::nullopt, false};
    case tsHoldAgain:
        return {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, true};
    case tsDoubleOffer:
        return {false, false, CanDoubleWin(t.Credits, t.Win), false, false, std::nullopt, true};
    case tsPickCard:
        return {false, true, false, false, false, std::nullopt, false};
    }
    // A state code without a case leaves every button as it was.
    return {};
}

std::int32_t BetAmount(bool bet10, std::int32_t stake, std::int32_t maxBet, std::int32_t betStep) {
    // With a highest stake of 100, 95 staked and a step of 10, this adds 5. At the highest stake
    // it would be 0, which is why EnabledButtons also tests belowMax.
    return bet10 ? std::min(maxBet - stake, betStep) : 1;
}
