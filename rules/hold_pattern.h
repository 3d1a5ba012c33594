#pragma once
// The name of a hold, as a strategy chart speaks of it: what the held cards already make, or
// what they draw to, with as much of their ranks, gaps and suits as changes how they play.
// Every hold of every hand has exactly one pattern; a pattern is a small code that names,
// examples and charts are keyed by.

#include "rules/evaluator.h"

#include <cstdint>

enum class PatternKind : std::uint8_t {
    DrawFive,   // nothing held (with the joker: the joker alone)
    RoyalFlush, // five cards that make their class: royal flush ... straight
    StraightFlush,
    FullHouse,
    Flush,
    Straight,
    AllFive,             // five cards held that make less than a straight; Detail: their class
    FourOfAKind,         // Detail: kickers held beside
    ThreeOfAKind,        // Detail: kickers
    TwoPair,             // four cards
    HighPair,            // Detail: kickers
    LowPair,             // Detail: kickers
    FourToRoyal,         // the rest: cards of different ranks, the joker not counted
    FourToStraightFlush, // Detail: 1 when open at both ends
    FourToFlush,
    FourToStraight,       // Detail: 1 when open; High: high cards
    FourCards,            // no draw but pairs; High
    ThreeToRoyal,         // beside the joker: High, and Detail as below
    ThreeToStraightFlush, // Detail: high cards less gaps plus 2 (0 .. 3, 3 for one or more), 4
                          // for a low ace; beside the joker High, and Detail JokerDrawDetail
                          // plus the straights the three can make
    ThreeToFlush,         // High
    ThreeToStraight,      // Ranks when all three are high cards, else High and in Detail the
                          // straights the three can make
    ThreeCards,           // High
    TwoHighSuited,        // both ten or higher; Ranks
    TwoHighUnsuited,      // both ten or higher; Ranks
    TwoSuited,            // High; Detail: the straights the two can make
    TwoUnsuited,          // High; Detail: the straights the two can make
    OneCard,              // Ranks: one rank from ten up, none for a low card; any with the
                          // joker
};

// Beside the joker three to a royal or a straight flush are four to one, its straights the
// outs: their Detail is this plus how many straights the three can make.
inline constexpr std::uint8_t JokerDrawDetail = 5;

struct HoldPattern {
    PatternKind Kind = PatternKind::DrawFive;
    std::uint8_t Detail = 0;
    std::uint8_t High = 0;   // how many jacks, queens, kings and aces are held
    std::uint16_t Ranks = 0; // bit r: rank r held, where the pattern names its ranks
    bool Joker = false;      // the joker is held besides the cards the pattern names

    std::uint32_t Code() const {
        return static_cast<std::uint32_t>(Kind) << 24 | std::uint32_t{Detail} << 20 |
               std::uint32_t{High} << 17 | std::uint32_t{Ranks} << 1 | std::uint32_t{Joker};
    }
    static HoldPattern FromCode(std::uint32_t code);
    bool operator==(const HoldPattern&) const = default;
};

// The pattern of the cards of `hand` in the slots of holdMask (bit i: slot i).
HoldPattern PatternOfHold(const Hand& hand, unsigned holdMask);

// Between two holds of one hand with the same pattern, the chart holds the higher cards: the
// held ranks compared from the highest down, the ace above the king. Negative, zero or
// positive as a's cards are lower, as high or higher than b's.
int CompareHeldRanks(const Hand& hand, unsigned a, unsigned b);
