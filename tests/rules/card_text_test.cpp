/*
 * Checks card texts in both directions, writing and parsing, and the spoken names.
 */
#include "rules/card_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CardText, ReadsWhatItWritesForEveryCard) {
    for (CardCode c = 0; c <= JokerCode; ++c)
        EXPECT_EQ(ParseCardText(CardText(c)), c) << CardText(c);
}

TEST(CardText, ReadsTensBothWaysAndAnyCase) {
    EXPECT_EQ(ParseCardText("10h"), ParseCardText("TH"));
    EXPECT_EQ(ParseCardText("joker"), JokerCode);
    // Code 13 is the first card of the second suit, since each suit takes 13 codes from its ace
    // on.
    EXPECT_EQ(ParseCardText("as"), 13);
}

TEST(CardText, RejectsWhatIsNoCard) {
    // Among these are a rank without a suit, ranks 1 and 11, and a joker with a letter too many.
    for (const char* text : {"", "A", "1S", "11H", "AX", "10", "JOKERS", "S A"})
        EXPECT_FALSE(ParseCardText(text).has_value()) << text;
}

TEST(CardText, NamesCardsAsTheyAreSpoken) {
    EXPECT_EQ(CardName(*ParseCardText("KS")), "King of spades");
    EXPECT_EQ(CardName(*ParseCardText("10H")), "Ten of hearts");
    EXPECT_EQ(CardName(*ParseCardText("AD")), "Ace of diamonds");
    EXPECT_EQ(CardName(*ParseCardText("2C")), "Two of clubs");
    EXPECT_EQ(CardName(JokerCode), "Joker");
    EXPECT_EQ(CardName(CardBack), "Face down");
}

} // namespace
