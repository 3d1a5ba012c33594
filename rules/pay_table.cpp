/*
 * Holds the built-in pay table as one shared constant, constructed on the first call and returned
 * by reference afterwards.
 */
#include "rules/pay_table.h"

const ComboTable& BuiltInPayTable() {
    // Rows are looked up by position, so their order must follow the HandClass values.
    static const ComboTable table{{
        {Nothing, "Nothing", 0, 0},
        {JacksOrBetter, "Jacks or better", 1, 0},
        {TwoPair, "Two pair", 2, 0},
        {ThreeOfAKind, "Three of a kind", 3, 0},
        {Straight, "Straight", 5, 0},
        {Flush, "Flush", 7, 0},
        {FullHouse, "Full house", 10, 0},
        {FourOfAKind, "Four of a kind", 30, 0},
        {StraightFlush, "Straight flush", 40, 0},
        {RoyalFlush, "Royal flush", 50, 0},
    }};
    return table;
}
