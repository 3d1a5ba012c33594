/*
 * Checks EvaluateHand against the plain classifier defined here, over all 2,598,960 hands of a
 * 52-card deck and all 270,725 hands of the joker with four other cards. Both exhaustive tests
 * also tally the classes and compare the tally with fixed counts, so an error common to both
 * classifiers would still show. The remaining tests pin single hands, the rank-gap scan and the
 * built-in pay table. Classes run from 0 (nothing) to 9 (royal flush) and double as indices into
 * that table.
 */
#include "rules/evaluator.h"
#include "rules/pay_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>

namespace {

// An obviously correct classifier of five distinct real cards, written without the
// gap scan: sort the rank counts and look at the patterns.
int ReferenceClass(const Hand& h) {
    // A code is rank + 13 * suit, so 25 is rank 12 in suit 1. Codes from 52 up must not get here:
    // 52 / 13 is 4, past the end of suits.
    std::array<int, 13> ranks{};
    std::array<int, 4> suits{};
    unsigned mask = 0;
    for (const CardCode c : h) {
        ++ranks[c % 13];
        ++suits[c / 13];
        mask |= 1u << (c % 13);
    }
    const bool flush = std::find(suits.begin(), suits.end(), 5) != suits.end();
    std::array<int, 13> sorted = ranks;
    // Largest count first: a full house gives 3, 2, 0 and so on. The unsorted ranks are kept
    // because the pair test below must know which rank is paired.
    std::sort(sorted.rbegin(), sorted.rend());
    const bool fiveRanks = sorted[0] == 1;
    // The ace is rank 0, so ten to ace is bit 0 with bits 9 to 12, which no shift of five adjacent
    // bits produces.
    const unsigned royalMask = 1u | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;
    bool straight = false;
    if (fiveRanks) {
        if (mask == royalMask)
            straight = true;
        for (int low = 0; low + 4 <= 12; ++low)
            straight = straight || mask == (0x1Fu << low);
    }
    if (straight && flush)
        return mask == royalMask ? 9 : 8;
    // The order from high to low matters: a full house would also pass the test for three of a
    // kind, and two pair the test for one pair.
    if (sorted[0] == 4)
        return 7;
    if (sorted[0] == 3 && sorted[1] == 2)
        return 6;
    if (flush)
        return 5;
    if (straight)
        return 4;
    if (sorted[0] == 3)
        return 3;
    if (sorted[0] == 2 && sorted[1] == 2)
        return 2;
    if (sorted[0] == 2) {
        for (const int r : {0, 10, 11, 12})
            if (ranks[r] == 2)
                return 1;
    }
    return 0;
}

// The joker stands for whichever card gives the best class.
int ReferenceJokerClass(const Hand& h) {
    int best = 0;
    for (CardCode c = 0; c < 52; ++c) {
        // Cards already in the hand are skipped, so four kings and the joker stay four of a kind.
        // The hand must hold JokerCode, or the find below would return end().
        if (std::find(h.begin(), h.end(), c) != h.end())
            continue;
        Hand replaced = h;
        *std::find(replaced.begin(), replaced.end(), JokerCode) = c;
        best = std::max(best, ReferenceClass(replaced));
    }
    return best;
}

std::array<long, 10> ExpectedCounts(bool joker) {
    // These add up to 270,725, the ways to choose 4 of 52 cards. Two pair is 0 because a pair and
    // the joker already make three of a kind.
    if (joker)
        return {26460, 143388, 0, 82368, 10332, 2696, 2808, 2509, 144, 20};
    return {2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
}

std::string Describe(const Hand& h) {
    std::ostringstream out;
    for (const CardCode c : h)
        out << c << ' ';
    return out.str();
}

} // namespace

TEST(EvaluateHand, EveryHandOfFiftyTwoCardsMatchesTheReference) {
    std::array<long, 10> counts{};
    for (CardCode a = 0; a < 52; ++a)
        for (CardCode b = a + 1; b < 52; ++b)
            for (CardCode c = b + 1; c < 52; ++c)
                for (CardCode d = c + 1; d < 52; ++d)
                    for (CardCode e = d + 1; e < 52; ++e) {
                        const Hand h{a, b, c, d, e};
                        const int cls = EvaluateHand(h);
                        ++counts[cls];
                        ASSERT_EQ(cls, ReferenceClass(h)) << Describe(h);
                    }
    EXPECT_EQ(counts, ExpectedCounts(false));
}

TEST(EvaluateHand, EveryHandWithTheJokerMatchesTheBestReplacement) {
    std::array<long, 10> counts{};
    for (CardCode a = 0; a < 52; ++a)
        for (CardCode b = a + 1; b < 52; ++b)
            for (CardCode c = b + 1; c < 52; ++c)
                for (CardCode d = c + 1; d < 52; ++d) {
                    const Hand h{JokerCode, a, b, c, d};
                    const int cls = EvaluateHand(h);
                    ++counts[cls];
                    ASSERT_EQ(cls, ReferenceJokerClass(h)) << Describe(h);
                    // The same cards with the joker last instead of first: its slot must not
                    // change the class.
                    ASSERT_EQ(EvaluateHand({a, b, c, d, JokerCode}), cls) << Describe(h);
                }
    EXPECT_EQ(counts, ExpectedCounts(true));
}

TEST(EvaluateHand, NamedHands) {
    // Cards as rank + 13 * suit; J is the joker.
    constexpr CardCode J = JokerCode;
    struct Case {
        const char* what;
        Hand hand;
        HandClass cls;
    };
    const Case cases[] = {
        {"four kings and the joker", {12, 25, 38, 51, J}, FourOfAKind},
        {"ten to king suited and the joker", {9, 10, 11, 12, J}, RoyalFlush},
        {"nine to queen suited and the joker", {8, 9, 10, 11, J}, StraightFlush},
        {"ace to five suited", {0, 1, 2, 3, 4}, StraightFlush},
        {"ten to ace suited", {9, 10, 11, 12, 0}, RoyalFlush},
        {"pair of tens", {9, 22, 1, 16, 31}, Nothing},
        {"pair of aces", {0, 13, 1, 16, 31}, JacksOrBetter},
        {"joker with ace three six eight", {J, 0, 15, 31, 46}, JacksOrBetter},
        {"joker with two five seven nine", {J, 1, 17, 32, 47}, Nothing},
        {"queen king ace two three mixed", {11, 25, 26, 40, 2}, Nothing},
        {"ace nine jack queen joker", {0, 21, 36, 50, J}, JacksOrBetter},
        {"ace jack queen king joker mixed", {0, 23, 37, 51, J}, Straight},
        {"ace two three four joker mixed", {0, 14, 28, 42, J}, Straight},
        {"four of one suit and the joker", {1, 4, 7, 11, J}, Flush},
        {"pair and the joker", {4, 17, 1, 33, J}, ThreeOfAKind},
        {"two pair and the joker", {4, 17, 1, 14, J}, FullHouse},
        {"ace high ace low no wrap", {11, 12, 0, 1, 15}, Nothing},
        {"two pair", {4, 17, 1, 14, 35}, TwoPair},
        {"full house", {4, 17, 30, 1, 14}, FullHouse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateHand(c.hand), c.cls) << c.what;
}

TEST(EvaluateHand, CodeFiftyThreeIsAJokerToo) {
    EXPECT_EQ(EvaluateHand({12, 25, 38, 51, 53}), 7);
    EXPECT_EQ(EvaluateHand({9, 10, 11, 12, 53}), 9);
}

TEST(ScanRankGaps, TheAceRuleTakesOutOnlyALongFirstGap) {
    // Bit r of the mask stands for rank r. With an ace present, a first gap of 8 ranks (ace, then
    // ten) is dropped from the total, but the 7 ranks between ace and nine stay: 7 plus the
    // missing ten makes 8.
    auto scan = [](std::initializer_list<int> present) {
        unsigned mask = 0;
        for (const int r : present)
            mask |= 1u << r;
        return ScanRankGaps(mask);
    };
    const RankGaps royal = scan({0, 9, 10, 11, 12});
    EXPECT_EQ(royal.GapTotal, 0);
    EXPECT_EQ(royal.TopSpace, 0);
    const RankGaps aceJqk = scan({0, 10, 11, 12});
    EXPECT_EQ(aceJqk.GapTotal, 0);
    const RankGaps ace9jq = scan({0, 8, 10, 11});
    EXPECT_EQ(ace9jq.GapTotal, 8);
    const RankGaps low = scan({0, 1, 2, 3});
    EXPECT_EQ(low.GapCount, 0);
    EXPECT_EQ(low.TopSpace, 9);
}

TEST(PayTable, BuiltInRows) {
    const auto& t = BuiltInPayTable();
    const std::array<int, 10> multipliers{0, 1, 2, 3, 5, 7, 10, 30, 40, 50};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t[i].Index, i);
        EXPECT_EQ(t[i].Multiplier, multipliers[i]);
        EXPECT_EQ(t[i].HitCount, 0);
        // "Jacks or better" has exactly 15 characters, so it sits right at this limit.
        EXPECT_LE(t[i].Name.size(), 15u);
    }
    EXPECT_EQ(t[JacksOrBetter].Name, "Jacks or better");
    EXPECT_EQ(t[RoyalFlush].Name, "Royal flush");
}
