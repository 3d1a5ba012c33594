#include "rules/pay_table.h"

const ComboTable& BuiltInPayTable() {
    static const ComboTable table{{
        {0, "Nothing", 0, 0},
        {1, "Jacks or better", 1, 0},
        {2, "Two pair", 2, 0},
        {3, "Three of a kind", 3, 0},
        {4, "Straight", 5, 0},
        {5, "Flush", 7, 0},
        {6, "Full house", 10, 0},
        {7, "Four of a kind", 30, 0},
        {8, "Straight flush", 40, 0},
        {9, "Royal flush", 50, 0},
    }};
    return table;
}
