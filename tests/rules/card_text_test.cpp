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
    EXPECT_EQ(ParseCardText("as"), 13);
}

TEST(CardText, RejectsWhatIsNoCard) {
    for (const char* text : {"", "A", "1S", "11H", "AX", "10", "JOKERS", "S A"})
        EXPECT_FALSE(ParseCardText(text).has_value()) << text;
}

} // namespace
