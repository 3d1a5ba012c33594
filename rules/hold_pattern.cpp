#include "rules/hold_pattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace {

constexpr unsigned AceBit = 1u;
constexpr unsigned HighRanks = AceBit | 1u << 10 | 1u << 11 | 1u << 12; // J Q K A
constexpr unsigned RoyalRanks = HighRanks | 1u << 9;                    // and the ten
constexpr unsigned TenToAceWindow = RoyalRanks;

// The ranks of each run of five from A-2-3-4-5 up to 10-J-Q-K-A.
constexpr auto Windows = [] {
    std::array<unsigned, 10> w{};
    for (int start = 0; start < 10; ++start)
        for (int value = start + 1; value <= start + 5; ++value)
            w[start] |= 1u << (value == 14 ? 0 : value - 1);
    return w;
}();

// In how many straights the ranks of `ranks` can all take part.
int StraightsThrough(unsigned ranks) {
    return static_cast<int>(std::count_if(Windows.begin(), Windows.end(),
                                          [&](unsigned w) { return (ranks & ~w) == 0; }));
}

HoldPattern Made(PatternKind kind, int detail, bool joker) {
    HoldPattern p;
    p.Kind = kind;
    p.Detail = static_cast<std::uint8_t>(detail);
    p.Joker = joker;
    return p;
}

HoldPattern FiveCards(const Hand& hand, bool joker) {
    const auto made = static_cast<HandClass>(EvaluateHand(hand));
    switch (made) {
    case RoyalFlush:
        return Made(PatternKind::RoyalFlush, 0, joker);
    case StraightFlush:
        return Made(PatternKind::StraightFlush, 0, joker);
    case FourOfAKind:
        return Made(PatternKind::FourOfAKind, 1, joker);
    case FullHouse:
        return Made(PatternKind::FullHouse, 0, joker);
    case Flush:
        return Made(PatternKind::Flush, 0, joker);
    case Straight:
        return Made(PatternKind::Straight, 0, joker);
    default:
        return Made(PatternKind::AllFive, made, joker);
    }
}

// Cards of different ranks, the joker aside: what they draw to.
HoldPattern Draw(unsigned ranks, int count, bool suited, bool joker) {
    HoldPattern p;
    p.Joker = joker;
    p.High = static_cast<std::uint8_t>(std::popcount(ranks & HighRanks));
    const int straights = StraightsThrough(ranks);
    const bool royal = (ranks & ~RoyalRanks) == 0;
    const bool open = straights >= 2;
    // Four to a flush, and draws to a royal or a straight flush, play alike whatever their
    // high cards.
    const auto kind = [&](PatternKind k, int detail = 0) {
        p.Kind = k;
        p.Detail = static_cast<std::uint8_t>(detail);
        if (k == PatternKind::FourToRoyal || k == PatternKind::FourToStraightFlush ||
            k == PatternKind::FourToFlush || k == PatternKind::ThreeToRoyal ||
            k == PatternKind::ThreeToStraightFlush)
            p.High = 0;
        return p;
    };
    switch (count) {
    case 4:
        if (suited && straights > 0)
            return royal ? kind(PatternKind::FourToRoyal)
                         : kind(PatternKind::FourToStraightFlush, open);
        if (suited)
            return kind(PatternKind::FourToFlush);
        return straights > 0 ? kind(PatternKind::FourToStraight, open)
                             : kind(PatternKind::FourCards);
    case 3:
        // Beside the joker, three to a royal or a straight flush are four to one: each straight
        // they can make adds outs, and each high card makes a pair of the joker.
        if (suited && straights > 0 && joker) {
            p.Kind = royal ? PatternKind::ThreeToRoyal : PatternKind::ThreeToStraightFlush;
            p.Detail = static_cast<std::uint8_t>(JokerDrawDetail + straights);
            return p;
        }
        if (suited && royal)
            return kind(PatternKind::ThreeToRoyal);
        if (suited && straights > 0) {
            const bool lowAce = (ranks & AceBit) != 0 && (ranks & ~TenToAceWindow) != 0;
            if (lowAce)
                return kind(PatternKind::ThreeToStraightFlush, 4);
            // A middle run of three fits three straights, less one for each gap.
            const int gaps = 3 - straights;
            return kind(PatternKind::ThreeToStraightFlush, std::clamp(p.High - gaps, -2, 1) + 2);
        }
        if (suited)
            return kind(PatternKind::ThreeToFlush);
        if (straights > 0) {
            if (p.High == 3)
                p.Ranks = static_cast<std::uint16_t>(ranks);
            return kind(PatternKind::ThreeToStraight, p.High == 3 ? 0 : straights);
        }
        return kind(PatternKind::ThreeCards);
    case 2:
        if (royal) {
            p.Ranks = static_cast<std::uint16_t>(ranks);
            return kind(suited ? PatternKind::TwoHighSuited : PatternKind::TwoHighUnsuited);
        }
        return kind(suited ? PatternKind::TwoSuited : PatternKind::TwoUnsuited, straights);
    case 1:
        // Beside the joker, a card makes a pair, and its rank says how many straights it
        // can make.
        if (royal || joker)
            p.Ranks = static_cast<std::uint16_t>(ranks);
        p.High = 0;
        return kind(PatternKind::OneCard);
    default:
        p.High = 0;
        return kind(PatternKind::DrawFive);
    }
}

// Rank values from the highest down, the ace as 14; a joker as 0.
std::array<int, 5> RanksDown(const Hand& hand, unsigned mask) {
    std::array<int, 5> values{};
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (mask & (1u << i)) {
            const auto [suit, rank] = SplitCard(hand[i]);
            values[n++] = suit > 3 ? 0 : rank == 0 ? 14 : rank + 1;
        }
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

} // namespace

HoldPattern HoldPattern::FromCode(std::uint32_t code) {
    HoldPattern p;
    p.Kind = static_cast<PatternKind>(code >> 24);
    p.Detail = static_cast<std::uint8_t>(code >> 20 & 15);
    p.High = static_cast<std::uint8_t>(code >> 17 & 7);
    p.Ranks = static_cast<std::uint16_t>(code >> 1 & 0xFFFF);
    p.Joker = (code & 1) != 0;
    return p;
}

HoldPattern PatternOfHold(const Hand& hand, unsigned holdMask) {
    holdMask &= 31;
    bool joker = false;
    std::array<int, 13> rankCount{};
    unsigned suits = 0;
    unsigned ranks = 0;
    int naturals = 0;
    for (int i = 0; i < 5; ++i) {
        if (!(holdMask & (1u << i)))
            continue;
        const auto [suit, rank] = SplitCard(hand[i]);
        if (suit > 3) {
            joker = true;
            continue;
        }
        ++rankCount[rank];
        ranks |= 1u << rank;
        suits |= 1u << suit;
        ++naturals;
    }
    if (holdMask == 31)
        return FiveCards(hand, joker);
    const int distinct = std::popcount(ranks);
    if (distinct == naturals)
        return Draw(ranks, naturals, naturals >= 2 && std::has_single_bit(suits), joker);

    // A rank held more than once: what the cards make, the joker joining the largest set.
    std::array<int, 13> sorted = rankCount;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const int largest = sorted[0] + (joker ? 1 : 0);
    const int held = naturals + (joker ? 1 : 0);
    if (largest >= 4)
        return Made(PatternKind::FourOfAKind, held - 4, joker);
    if (largest == 3)
        return Made(PatternKind::ThreeOfAKind, held - 3, joker);
    if (sorted[1] == 2)
        return Made(PatternKind::TwoPair, 0, joker);
    const int pairRank =
        static_cast<int>(std::find(rankCount.begin(), rankCount.end(), 2) - rankCount.begin());
    const bool high = (HighRanks & (1u << pairRank)) != 0;
    return Made(high ? PatternKind::HighPair : PatternKind::LowPair, held - 2, joker);
}

int CompareHeldRanks(const Hand& hand, unsigned a, unsigned b) {
    const auto ra = RanksDown(hand, a);
    const auto rb = RanksDown(hand, b);
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}
