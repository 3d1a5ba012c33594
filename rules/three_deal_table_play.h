#pragma once
// The exact worth of one first hold of a game of three deals when the choice at HOLD AGAIN?
// follows a table, beside that of the best choice at every second deal, and what each line of
// the table decides and gives up.

#include "rules/hold_again_table.h"
#include "rules/three_deal_holds.h"
#include "rules/three_deal_tables.h"

#include <cstdint>
#include <stop_token>
#include <vector>

struct TablePlay {
    ThreeDealHold ByTable; // ThirdDeals: the second deals where the table takes a third deal
    ThreeDealHold Perfect; // as ValueOfFirstHold gives it
    // By line, the rows' take lines then their collect line (HoldAgainLineCount's order): the
    // second deals it decides, and perfect play's numerator less the table's over them.
    std::vector<std::int64_t> Decides;
    std::vector<std::int64_t> Cost;
};

// The lines of all rows, each row's take lines and then its collect line.
int HoldAgainLineCount(const HoldAgainTable& table);

// tables filled for the hand and used, as for ValueOfFirstHold.
TablePlay PlayByTable(const ThreeDealTables& tables, unsigned hold, const UsedCardFlags& used,
                      const HoldAgainTable& table, const std::stop_token& stop = {});
