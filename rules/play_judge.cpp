#include "rules/play_judge.h"

JudgedHold JudgeHold(const HoldOutcomes& outcomes, const Hand& cards, std::uint8_t heldMask,
                     std::int32_t stake) {
    const HoldOutcome& best = BestHold(outcomes);
    const HoldOutcome& played = outcomes[heldMask & 31];
    JudgedHold judged;
    judged.Cards = cards;
    judged.HeldMask = played.HoldMask;
    judged.BestMask = best.HoldMask;
    judged.Stake = stake;
    judged.PlayedPayout = played.ExpectedPayout();
    judged.BestPayout = best.ExpectedPayout();
    // The difference of the two ratios over their common denominator: a tie is exactly zero.
    const std::int64_t numerator = best.PaySum * played.DrawCount - played.PaySum * best.DrawCount;
    if (numerator > 0)
        judged.Cost =
            static_cast<double>(numerator) / static_cast<double>(best.DrawCount * played.DrawCount);
    return judged;
}

void PlayTotals::Add(const JudgedHold& hold) {
    ++Decisions;
    if (hold.Mistake())
        ++Mistakes;
    Staked += hold.Stake;
    PlayedReturn += hold.PlayedPayout * hold.Stake;
    BestReturn += hold.BestPayout * hold.Stake;
    CostStakes += hold.Cost;
    CostCredits += hold.CostCredits();
}

double PlayTotals::PlayedRate() const {
    return Staked > 0 ? PlayedReturn / static_cast<double>(Staked) : 0;
}

double PlayTotals::BestRate() const {
    return Staked > 0 ? BestReturn / static_cast<double>(Staked) : 0;
}

void PlayFigures::Count(const JudgedHold& hold) {
    AllRuns.Add(hold);
    ThisRun.Add(hold);
    if (!hold.Mistake())
        return;
    Recent.push_front(hold);
    if (Recent.size() > KeptMistakes)
        Recent.pop_back();
}

void PlayFigures::Clear() {
    *this = PlayFigures{};
}
