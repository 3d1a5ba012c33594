/*
 * Turns text into card codes and back. Parsing folds case, takes the last character as the suit
 * and the rest as the rank; the place of each in its table gives its number, so the tables must
 * keep the order SplitCard uses.
 */
#include "rules/card_text.h"

#include <cctype>

namespace {

constexpr std::string_view SuitLetters = "HSDC";
constexpr std::string_view RankNames[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                            "8", "9", "10", "J", "Q", "K"};

constexpr std::string_view SpokenRanks[13] = {"Ace",  "Two",   "Three", "Four", "Five",
                                              "Six",  "Seven", "Eight", "Nine", "Ten",
                                              "Jack", "Queen", "King"};
constexpr std::string_view SpokenSuits[4] = {"hearts", "spades", "diamonds", "clubs"};

std::string Upper(std::string_view text) {
    std::string s(text);
    // The cast matters: toupper is undefined for negative char values.
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

} // namespace

// "10d" becomes "10D": D is suit 2, "10" is rank 9, giving 2 * 13 + 9 = 35.
std::optional<CardCode> ParseCardText(std::string_view text) {
    std::string s = Upper(text);
    if (s == "JOKER")
        return JokerCode;
    // Also keeps back() off an empty string.
    if (s.size() < 2)
        return std::nullopt;
    const auto suit = SuitLetters.find(s.back());
    if (suit == std::string_view::npos)
        return std::nullopt;
    s.pop_back();
    if (s == "T")
        s = "10";
    for (int r = 0; r < 13; ++r)
        if (s == RankNames[r])
            return static_cast<CardCode>(suit * 13 + r);
    return std::nullopt;
}

std::string CardText(CardCode code) {
    if (code == JokerCode)
        return "JOKER";
    const auto [suit, rank] = SplitCard(code);
    std::string text(RankNames[rank]);
    text += SuitLetters[suit];
    return text;
}

std::string CardName(CardCode code) {
    if (code == CardBack)
        return "Face down";
    // Tested before the split, since both joker codes give suit 4, past the end of SpokenSuits.
    if (code == JokerCode || code == JokerCode + 1)
        return "Joker";
    const auto [suit, rank] = SplitCard(code);
    return std::string(SpokenRanks[rank]) + " of " + std::string(SpokenSuits[suit]);
}
