#pragma once
// Five cards on the table and the cards out of the deck, written as the player reads them, for
// the tests of the rules.

#include "rules/card_text.h"
#include "rules/deck.h"
#include "rules/evaluator.h"

#include <sstream>
#include <string>
#include <vector>

inline std::vector<CardCode> Cards(const std::string& text) {
    std::vector<CardCode> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        cards.push_back(ParseCardText(word).value());
    return cards;
}

struct Position {
    Hand Table{};
    UsedCardFlags Used{};
};

// table: five cards; out: cards dealt earlier in the hand and thrown away.
inline Position MakePosition(const std::string& table, const std::string& out) {
    Position p;
    const auto cards = Cards(table);
    for (int i = 0; i < 5; ++i) {
        p.Table[i] = cards.at(i);
        p.Used[cards[i]] = true;
    }
    for (const CardCode c : Cards(out))
        p.Used[c] = true;
    return p;
}
