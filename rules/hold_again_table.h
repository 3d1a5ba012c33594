#pragma once
// The choice at HOLD AGAIN? by a table a player can remember: for each kind of second hand (its
// class, and whether it holds the joker) the hold patterns worth a third deal, in order; a hand
// showing none of them collects. The table is found by the chart search over every dealt hand
// of the deck, the third deal's worth against the win it gives up, and its figures are those
// of whole games of three deals (ThreeDealChart).

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"
#include "rules/hold_pattern.h"
#include "rules/hold_pattern_names.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Of all hands of three deals, how many a line decides, and what following it gives up there
// against the best choice at HOLD AGAIN?, in first stakes per hand.
struct LineFigures {
    double Share = 0;
    double Cost = 0;
};

struct HoldAgainLine {
    std::vector<HoldPattern> Patterns; // of one kind, the first that fits first
    Hand Example{};                    // a hand at HOLD AGAIN? this line decides
    std::uint8_t ExampleHold = 0;
    LineFigures Figures;
};

struct HoldAgainRow {
    int Class = 0; // the second hand's HandClass
    bool Joker = false;
    std::vector<HoldAgainLine> Take; // a third deal, holding the first line's pattern it shows
    std::uint8_t HeldSizes = 0;      // bit n: some pattern of Take holds n cards
    LineFigures Collect;             // the hands of this kind that show none of them
};

// The lines the chart search cuts a row down to, collecting included, so that a player can
// remember it; a row whose lines each join several patterns may keep more.
inline constexpr std::size_t MaxHoldAgainLines = 8;

struct HoldAgainTable {
    std::vector<HoldAgainRow> Rows; // every kind a hand can be, the highest class first

    int RowOf(int handClass, bool joker) const; // -1 for none
};

// A row's kind of hand as a player reads it: "Three of a kind, with the joker".
std::string HoldAgainKindName(const HoldAgainRow& row,
                              NameLanguage language = NameLanguage::English);

struct HoldAgainChoice {
    int Row = -1;
    int Line = -1; // -1: collect
    std::uint8_t HoldMask = 0;

    bool TakeThirdDeal() const { return Line >= 0; }
};

// The table's choice for the five cards at HOLD AGAIN?. Between holds of one pattern the higher
// cards, and between holds alike in ranks the one whose paySums entry is lower (as the
// figures count it), else the lower mask.
HoldAgainChoice HoldAgainByTable(const HoldAgainTable& table, const Hand& second,
                                 const std::array<std::int64_t, 32>* paySums = nullptr);

HoldAgainTable MakeHoldAgainTable(const DrawCounts& counts, const Multipliers& pays);
