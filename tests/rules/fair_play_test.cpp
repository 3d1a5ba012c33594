/*
 * Checks the band of counts that chance makes likely, the rows that place each final class inside
 * or outside its band, the text form of a played hand, and the running return with its band. The
 * likely counts are held against a plain sum of binomial chances, and for a long run against the
 * normal approximation. Hand lines are written, parsed back, then damaged or given impossible
 * fields. The return track is worked out from three hands small enough to follow on paper.
 */
#include "rules/fair_play.h"
#include "rules/hand_line.h"
#include "rules/return_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The band counted plainly: every chance of the binomial in long double, from none up.
CountBand PlainBand(std::int64_t n, long double p) {
    // Starts as the chance of no success in n hands, (1 - p) to the power n, from which the loop
    // below steps up.
    long double chance = 1;
    for (std::int64_t i = 0; i < n; ++i)
        chance *= 1 - p;
    long double below = 0;
    CountBand band{-1, -1};
    for (std::int64_t k = 0; k <= n; ++k) {
        below += chance;
        // Each end is the first count at which the running sum reaches its limit. For 7 hands at
        // 0.5 the sums in 128ths are 1, 8, 29, 64, 99, 120, 127, 128; the limits are 3.2 and
        // 124.8, so the band is 1 to 6.
        if (band.Low < 0 && below >= 0.025L)
            band.Low = k;
        if (band.High < 0 && below >= 0.975L)
            band.High = k;
        // Goes from the chance of k to that of k + 1. A p of 1 would divide by zero, which is why
        // the certain chances are checked with fixed bands instead.
        chance *= (n - k) * p / ((k + 1) * (1 - p));
    }
    return band;
}

TEST(FairPlay, TheLikelyCountsAreTheBinomialsQuantiles) {
    struct Case {
        std::int64_t Hands;
        double Chance;
    };
    for (const Case& c : {Case{1240, 0.0113119}, Case{1240, 0.5630590}, Case{1240, 0.0000154},
                          Case{100, 0.2}, Case{7, 0.5}, Case{1, 0.99}, Case{3000, 0.0723}}) {
        SCOPED_TRACE(std::to_string(c.Hands) + " hands at " + std::to_string(c.Chance));
        EXPECT_EQ(LikelyCounts(c.Hands, c.Chance), PlainBand(c.Hands, c.Chance));
    }
    EXPECT_EQ(LikelyCounts(0, 0.3), (CountBand{0, 0}));
    EXPECT_EQ(LikelyCounts(50, 0), (CountBand{0, 0}));
    EXPECT_EQ(LikelyCounts(50, 1), (CountBand{50, 50}));
    // Over many hands the counting keeps its chances away from underflow.
    const CountBand many = LikelyCounts(100'000, 0.5);
    // The deviation is the root of 100,000 * 0.5 * 0.5, or 158.11, so the band runs from about
    // 49,690 to 50,310. PlainBand cannot serve here: 0.5 to the power 100,000 is below the range
    // of long double.
    EXPECT_NEAR(many.Low, 50'000 - 1.96 * 158.11, 2);
    EXPECT_NEAR(many.High, 50'000 + 1.96 * 158.11, 2);
}

TEST(FairPlay, EachClassIsInsideOrOutsideItsBand) {
    // The counts of each case add up to 1000 hands. A share of 0.2 then gives a band of about 175
    // to 225 and one of 0.5 about 469 to 531, so 230 and 170 fall outside while 480 and 520 stay
    // inside. Classes not set here keep a share of 0, for which a single hand is already too many.
    std::array<double, ComboCount> shares{};
    shares[Nothing] = 0.5;
    shares[JacksOrBetter] = 0.3;
    shares[TwoPair] = 0.2;
    struct Case {
        std::array<std::int64_t, ComboCount> Counts;
        // In the order of the rows, where TwoPair comes before Nothing.
        std::vector<HandClass> Outside;
    };
    const Case cases[] = {
        {{500, 300, 200}, {}},
        {{450, 300, 250}, {TwoPair, Nothing}}, // one above, one below
        {{480, 290, 230}, {TwoPair}},          // above
        {{520, 310, 170}, {TwoPair}},          // below
        {{500, 299, 200, 1}, {ThreeOfAKind}},  // a class perfect play never ends in
    };
    for (const Case& c : cases) {
        std::vector<HandClass> outside;
        for (const FairPlayRow& row : FairPlayRows(c.Counts, shares)) {
            EXPECT_EQ(row.Count, c.Counts[row.Class]);
            EXPECT_EQ(row.Share, shares[row.Class]);
            if (row.Outside())
                outside.push_back(row.Class);
        }
        EXPECT_EQ(outside, c.Outside);
    }
}

TEST(HandLine, ReadsBackWhatItWritesAndRefusesAnyOtherText) {
    HandLine judged{1767225600, "ALICE SMITH", {},  10,
                    2,          FullHouse,     100, HandJudged{9.25, 10.5, 12.2}};
    judged.Options[ThreeDeals] = true;
    judged.Options[PartialDoubling] = true;
    const HandLine unjudged{1767225601, "~0041", {}, 1, 1, Nothing, 0, std::nullopt};
    for (const HandLine& hand : {judged, unjudged})
        EXPECT_EQ(ParseHandLine(HandLineText(hand)), hand) << HandLineText(hand);
    const std::string text = HandLineText(judged);
    // Pins the stored form: fields parted by tabs, and the options as one digit each, here with
    // the last two set.
    EXPECT_EQ(text.substr(0, 30), "1767225600\tALICE SMITH\t011\t10\t");
    // Every change of a byte, a line cut short or run on, and fields that the game never
    // writes, with their checksum made to match, are refused.
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string damaged = text;
        // Flipping one bit changes the byte for certain and often leaves it plausible: '0' becomes
        // '4', still a digit.
        damaged[at] ^= 0x04;
        EXPECT_FALSE(ParseHandLine(damaged)) << damaged;
    }
    EXPECT_FALSE(ParseHandLine(text.substr(0, text.size() - 1)));
    EXPECT_FALSE(ParseHandLine(text + "0"));
    EXPECT_FALSE(ParseHandLine(""));
    HandLine noStake = judged, overpaid = judged, tabbed = judged;
    noStake.Stake = 0;
    // One more than 32767 times the stake of 10.
    overpaid.Paid = 10 * 32767 + 1;
    // A tab inside the name would read as the end of the field.
    tabbed.Player = "A\tB";
    for (const HandLine& wrong : {noStake, overpaid, tabbed})
        EXPECT_FALSE(ParseHandLine(HandLineText(wrong))) << HandLineText(wrong);
}

TEST(ReturnTrack, FollowsThePaidAndPerfectPlaysReturnWithLucksBand) {
    const auto hand = [](std::int32_t stake, std::int32_t stakes, std::int32_t paid,
                         std::optional<HandJudged> judged) {
        return HandLine{0, "A", {}, stake, stakes, Nothing, paid, judged};
    };
    const std::vector<HandLine> hands{
        hand(2, 1, 4, HandJudged{1.5, 2.0, 2.0}),
        hand(1, 1, 0, std::nullopt), // not judged: left out
        hand(1, 2, 0, HandJudged{0.5, 1.5, 1.5}),
    };
    const auto track = ReturnTrack(hands, 4.0);
    ASSERT_EQ(track.size(), 2u);
    EXPECT_DOUBLE_EQ(track[0].Paid, 2.0);
    EXPECT_DOUBLE_EQ(track[0].Best, 1.0);
    EXPECT_DOUBLE_EQ(track[0].High - track[0].Best, 1.96 * 4.0 * 2 / 2.0);
    // Payments and stakes are summed before dividing: 4 + 0 paid over 2 * 1 + 1 * 2 staked. The
    // unjudged hand adds to neither.
    EXPECT_DOUBLE_EQ(track[1].Paid, 4.0 / 4);
    EXPECT_DOUBLE_EQ(track[1].Best, 3.5 / 3.5);
    // Deviations of separate hands add as squares: the first stakes 2 and 1 give the root of 4 +
    // 1.
    EXPECT_DOUBLE_EQ(track[1].Best - track[1].Low, 1.96 * 4.0 * std::sqrt(5.0) / 3.5);
    // With no deviation the band shrinks to a line.
    for (const ReturnPoint& p : ReturnTrack(hands, 0))
        EXPECT_EQ(p.Low, p.High);
}

} // namespace
