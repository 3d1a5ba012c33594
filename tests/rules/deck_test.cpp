/*
 * Checks the random generator, the numbering and ranking of cards, and dealing without repeats.
 * RandSeed is a global that drawing moves on, so each test that draws sets it first; results are
 * then repeatable and do not depend on the order of tests. Dealing marks cards in a UsedCardFlags,
 * which ResetDeck clears between hands.
 */
#include "rules/card.h"
#include "rules/deck.h"
#include "rules/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

TEST(RandomBelow, KnownSeedGivesKnownSequence) {
    RandSeed = 12345;
    const std::vector<int> expected{20, 15, 4, 28, 32, 17, 22, 4, 1, 48};
    std::vector<int> got;
    for (int i = 0; i < 10; ++i)
        got.push_back(RandomBelow(52));
    EXPECT_EQ(got, expected);
    // The end state is checked as well, so a change in how far each call moves the seed shows even
    // if the numbers happen to agree.
    EXPECT_EQ(RandSeed, 3964786223u);
}

TEST(RandomBelow, StaysBelowItsBoundAtTheExtremes) {
    for (const std::uint32_t seed : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        RandSeed = seed;
        for (int i = 0; i < 1000; ++i) {
            EXPECT_LT(RandomBelow(53), 53);
            EXPECT_EQ(RandomBelow(1), 0);
        }
    }
}

TEST(SeedRandom, PacksTheTimeOfDay) {
    // Seconds and hundredths fill the high half, 7 * 256 + 99 = 1891, and hours and minutes the
    // low half, 13 * 256 + 45 = 3373.
    EXPECT_EQ(SeedFromTime(13, 45, 7, 99), (7u * 256 + 99) << 16 | (13u * 256 + 45));
    EXPECT_EQ(SeedFromTime(0, 0, 0, 0), 0u);
}

// The suit is the code divided by 13 and the rank is the remainder: 51 is 3 * 13 + 12, and 52 and
// 53 fall into a fifth suit, 4.
TEST(SplitCard, GivesSuitAndRank) {
    struct Case {
        CardCode code;
        int suit, rank;
    };
    for (const Case c :
         {Case{0, 0, 0}, {12, 0, 12}, {13, 1, 0}, {51, 3, 12}, {52, 4, 0}, {53, 4, 1}}) {
        const auto [suit, rank] = SplitCard(c.code);
        EXPECT_EQ(suit, c.suit) << c.code;
        EXPECT_EQ(rank, c.rank) << c.code;
    }
}

// The value is the rank, except that an ace's rank 0 counts as 13. Code 53 has rank 1 but is worth
// 13 as well, so the codes from 52 on need their own rule.
TEST(DoubleValue, RanksTwoLowestAceAndJokerHighest) {
    struct Case {
        CardCode code;
        int value;
    };
    for (const Case c : {Case{1, 1},
                         {9, 9},
                         {10, 10},
                         {11, 11},
                         {12, 12},
                         {0, 13},
                         {13, 13},
                         {52, 13},
                         {53, 13},
                         {14, 1},
                         {51, 12}}) {
        EXPECT_EQ(DoubleValue(c.code), c.value) << c.code;
    }
}

// Deals a hand of three deals as the table does: five, then five replacements twice.
static std::vector<CardCode> DealFifteen(UsedCardFlags& used, std::int16_t deckSize) {
    // The reset comes first, so the caller can still read the flags of the fifteen cards
    // afterwards.
    ResetDeck(used);
    std::vector<CardCode> dealt;
    for (int i = 0; i < 15; ++i)
        dealt.push_back(DealRandomCard(used, deckSize));
    return dealt;
}

TEST(DealRandomCard, NeverRepeatsBetweenResetsAndStaysInTheDeck) {
    UsedCardFlags used{};
    RandSeed = 99;
    bool sawJoker = false;
    for (int hand = 0; hand < 20000; ++hand) {
        // Both deck sizes share one set of flags, so a mark left by the hand before would carry
        // over into the next deck.
        for (const std::int16_t deckSize : {std::int16_t(52), std::int16_t(53)}) {
            const auto dealt = DealFifteen(used, deckSize);
            const std::set<CardCode> distinct(dealt.begin(), dealt.end());
            // A set drops duplicates, so a size of 15 means no card came twice.
            ASSERT_EQ(distinct.size(), 15u);
            for (const CardCode c : dealt) {
                ASSERT_GE(c, 0);
                ASSERT_LT(c, deckSize);
                ASSERT_TRUE(used[c]);
            }
            sawJoker = sawJoker || distinct.count(JokerCode) > 0;
        }
    }
    EXPECT_TRUE(sawJoker);
    // The last hand came from the deck of 53, whose highest code is 52, so this flag must still be
    // clear.
    EXPECT_FALSE(used[53]);
}

TEST(DealRandomCard, ResetReturnsEveryCode) {
    UsedCardFlags used{};
    // Starting with every flag set makes any entry the reset skips show up.
    used.fill(true);
    ResetDeck(used);
    for (const bool flag : used)
        EXPECT_FALSE(flag);
}

// A chi-squared test of the first card of each deal: every code equally often.
TEST(DealRandomCard, DealsEveryCodeEquallyOften) {
    for (const std::int16_t deckSize : {std::int16_t(52), std::int16_t(53)}) {
        // The fixed seed gives the same sum on each run, so the test cannot fail now and then by
        // chance.
        RandSeed = 20260522;
        UsedCardFlags used{};
        std::vector<long> counts(deckSize, 0);
        const long draws = 3'000'000;
        for (long i = 0; i < draws; ++i) {
            ResetDeck(used);
            for (int k = 0; k < 5; ++k)
                ++counts[DealRandomCard(used, deckSize)];
        }
        // Five cards are counted after each reset, 15,000,000 in all, so about 288,462 are
        // expected per code with 52 cards and 283,019 with 53.
        const double expected = 5.0 * draws / deckSize;
        double chi2 = 0;
        for (const long n : counts)
            chi2 += (n - expected) * (n - expected) / expected;
        // 0.999 quantile of chi-squared with 51 or 52 degrees of freedom is about 90.
        EXPECT_LT(chi2, 90.0) << "deck of " << deckSize;
    }
}
