/*
 * Sets a player's choice beside the best one, prices the gap in stakes and keeps the totals. The
 * three judging functions compare choices as integer fractions and turn to floating point only for
 * the result, so a tie costs exactly zero and is no mistake. A JudgedHold then serves two counts:
 * PlayFigures::Count books the single decision, while a HandReckoning gathers the decisions of one
 * hand, which CountHand adds to the same totals once the hand is over.
 */
#include "rules/play_judge.h"

#include <algorithm>

namespace {

// a / b - c / d over their common denominator, so that a tie is exactly zero.
double Difference(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    // Denominators must be positive and the cross products must fit 64 bits. For 94 / 47 and 2162
    // / 1081 both products are 101614, so the result is exactly zero, which subtracting two
    // rounded quotients would not promise in general.
    const std::int64_t numerator = a * d - c * b;
    return static_cast<double>(numerator) / static_cast<double>(b * d);
}

// A choice as an exact fraction of stakes.
struct Fraction {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;
    double Value() const { return static_cast<double>(Numerator) / Denominator; }
};

// The value of taking the third deal with hold o: its payout less the stake it costs.
Fraction DealAgainValue(const HoldOutcome& o) {
    // A hold that pays 94 over 47 draws gives 47 / 47, a net value of 1 stake.
    return {o.PaySum - o.DrawCount, o.DrawCount};
}

// A decision with what it played and what was best; the cost and the choices still to come.
JudgedHold Judged(Decision kind, const Hand& cards, std::int32_t stake, std::uint8_t played,
                  double playedValue, std::uint8_t best, double bestValue) {
    // Cost, Choices and BestSecondStakes keep their defaults of zero and empty until the caller
    // fills them.
    JudgedHold judged;
    judged.Kind = kind;
    judged.Cards = cards;
    judged.Stake = stake;
    judged.HeldMask = played;
    judged.PlayedValue = playedValue;
    judged.BestMask = best;
    judged.BestValue = bestValue;
    return judged;
}

} // namespace

JudgedHold JudgeHold(const HoldOutcomes& outcomes, const Hand& cards, std::uint8_t heldMask,
                     std::int32_t stake) {
    const HoldOutcome& best = BestHold(outcomes);
    const HoldOutcome& played = outcomes[heldMask & 31];
    JudgedHold judged = Judged(Decision::LastHold, cards, stake, played.HoldMask,
                               played.ExpectedPayout(), best.HoldMask, best.ExpectedPayout());
    judged.Cost =
        std::max(0.0, Difference(best.PaySum, best.DrawCount, played.PaySum, played.DrawCount));
    for (const HoldOutcome& o : RankedHolds(outcomes))
        judged.Choices.push_back({o.HoldMask, o.ExpectedPayout()});
    return judged;
}

JudgedHold JudgeFirstHold(const ThreeDealHolds& holds, const Hand& cards, std::uint8_t heldMask,
                          std::int32_t stake) {
    const ThreeDealHold& best = BestThreeDealHold(holds);
    const ThreeDealHold& played = holds[heldMask & 31];
    JudgedHold judged = Judged(Decision::FirstHold, cards, stake, played.HoldMask, played.Value(),
                               best.HoldMask, best.Value());
    // The numerators and denominators come near 2^60: their products need 128 bits.
    const __int128 numerator = static_cast<__int128>(best.Numerator) * played.Denominator -
                               static_cast<__int128>(played.Numerator) * best.Denominator;
    // The sign of the exact integer decides whether there is a cost at all, before any rounding;
    // on a tie Cost keeps its zero.
    if (numerator > 0)
        judged.Cost = static_cast<double>(static_cast<long double>(numerator) /
                                          (static_cast<long double>(best.Denominator) *
                                           static_cast<long double>(played.Denominator)));
    judged.BestSecondStakes = best.ThirdDealShare();
    for (const ThreeDealHold& h : RankedThreeDealHolds(holds))
        judged.Choices.push_back({h.HoldMask, h.Value()});
    return judged;
}

JudgedHold JudgeThirdDeal(const HoldOutcomes& outcomes, std::int16_t winMultiplier,
                          const Hand& cards, std::uint8_t played, std::int32_t stake) {
    const Fraction collect{winMultiplier, 1};
    std::vector<std::pair<std::uint8_t, Fraction>> ranked;
    bool collectPlaced = false;
    // Merges Collect into holds already ranked best first, which the single pass relies on. With
    // winMultiplier 1 and a hold paying 94 over 47 draws both are worth 1, the difference is 0 and
    // Collect goes ahead.
    for (const HoldOutcome& o : RankedHolds(outcomes)) {
        const Fraction deal = DealAgainValue(o);
        // Collect goes before the first hold that is not worth more.
        if (!collectPlaced && Difference(deal.Numerator, deal.Denominator, collect.Numerator,
                                         collect.Denominator) <= 0) {
            ranked.emplace_back(CollectChoice, collect);
            collectPlaced = true;
        }
        ranked.emplace_back(o.HoldMask, deal);
    }
    if (!collectPlaced)
        ranked.emplace_back(CollectChoice, collect);

    // CollectChoice is tested before masking, since 32 & 31 is 0 and would read as holding no
    // card. Dereferencing the result relies on RankedHolds listing every mask from 0 to 31.
    const auto playedAt = std::find_if(ranked.begin(), ranked.end(), [&](const auto& choice) {
        return choice.first == (played == CollectChoice ? CollectChoice : (played & 31));
    });
    const auto& [bestChoice, best] = ranked.front();
    const auto& [playedChoice, value] = *playedAt;
    JudgedHold judged = Judged(Decision::ThirdDeal, cards, stake, playedChoice, value.Value(),
                               bestChoice, best.Value());
    judged.Cost = std::max(
        0.0, Difference(best.Numerator, best.Denominator, value.Numerator, value.Denominator));
    judged.BestSecondStakes = bestChoice == CollectChoice ? 0 : 1;
    for (const auto& [choice, v] : ranked)
        judged.Choices.push_back({choice, v.Value()});
    return judged;
}

// Leaves the staked and return sums alone: those are added per hand, by HandReckoning::AddTo.
void PlayTotals::Add(const JudgedHold& hold) {
    ++Decisions;
    if (hold.Mistake())
        ++Mistakes;
    CostStakes += hold.Cost;
    CostCredits += hold.CostCredits();
}

// Divides by what perfect play stakes, not by Staked, so that this rate and BestRate differ by the
// cost of the decisions alone.
double PlayTotals::PlayedRate() const {
    return BestStaked > 0 ? PlayedReturn / BestStaked : 0;
}

double PlayTotals::BestRate() const {
    return BestStaked > 0 ? BestReturn / BestStaked : 0;
}

void HandReckoning::Judged(const JudgedHold& hold) {
    // Added before the early return below, so a decision that does not set the starting values
    // still costs.
    CostCredits += hold.CostCredits();
    // The first decision judged sets the starting values. A first hold that arrives after another
    // decision replaces them, and from then on nothing does.
    if (OpenedAtFirstHold || (Opened && hold.Kind != Decision::FirstHold))
        return;
    Opened = true;
    OpenedAtFirstHold = hold.Kind == Decision::FirstHold;
    Stake = hold.Stake;
    BestValue = hold.BestValue;
    BestSecondStakes = hold.BestSecondStakes;
}

void HandReckoning::AddTo(PlayTotals& totals) const {
    if (!Opened)
        return;
    // Values are net of the second stake: perfect play's payout gives back what it stakes.
    const double best = Stake * (BestValue + BestSecondStakes);
    // With Stake 10, BestValue 0.9 and BestSecondStakes 0.2, best is 11 credits on 12 staked;
    // decisions that cost 0.5 credits leave a played return of 10.5. Staked is what was really
    // paid, 10 or 20.
    totals.Staked += Stake * (PaidSecond ? 2 : 1);
    totals.BestReturn += best;
    totals.PlayedReturn += best - CostCredits;
    totals.BestStaked += Stake * (1 + BestSecondStakes);
}

void PlayFigures::Count(const JudgedHold& hold) {
    AllRuns.Add(hold);
    ThisRun.Add(hold);
    if (!hold.Mistake())
        return;
    // Newest at the front, so the one dropped beyond KeptMistakes is the oldest.
    Recent.push_front(hold);
    if (Recent.size() > KeptMistakes)
        Recent.pop_back();
}

// Call once per hand: the reckoning is not emptied, so a second call would add the hand again.
void PlayFigures::CountHand(const HandReckoning& hand) {
    hand.AddTo(AllRuns);
    hand.AddTo(ThisRun);
}

// Wipes the totals of all runs too, not just this run's.
void PlayFigures::Clear() {
    *this = PlayFigures{};
}
