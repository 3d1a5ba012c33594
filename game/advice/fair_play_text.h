#pragma once
// The words of the "Fair play" window: whether the player's hands came up as often as chance
// allows ("All within what chance allows over 1,240 hands." or "Full house: 31 where 7 to 21
// were likely."), and each combination's figures as a screen reader reads its bar.

#include "rules/fair_play.h"

#include <QString>

#include <vector>

// rows: FairPlayRows of the player's counts.
QString FairPlayVerdict(const std::vector<FairPlayRow>& rows, std::int64_t hands);

// "Full house: 31 of 1,240 hands, 2.50 %; perfect play 1.13 %; likely 7 to 21."
QString FairPlayRowText(const FairPlayRow& row, std::int64_t hands);

// A share as a percentage: two decimals, three below a tenth of a per cent.
QString ShareText(double share);
