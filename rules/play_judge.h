#pragma once
// How well a player plays: each decision of a hand set against the best choice of the exact
// advice, what it cost in expected value, and the running figures of those decisions with the
// latest mistakes. The two returns are one measure over the same stakes: what perfect play of
// each hand pays from its first judged decision on, every stake it pays counted, and that less
// what the player's decisions cost; a run without a mistake shows two equal returns.

#include "rules/hold_evaluator.h"
#include "rules/three_deal_holds.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The decision judged, which also says what its values mean, in stakes.
enum class Decision : std::uint8_t {
    // The hold before the deal that ends the hand: the expected payout.
    LastHold,
    // The first hold of a hand that a paid third deal may follow: the expected payout net of
    // the second stake when the third deal is taken, in first stakes.
    FirstHold,
    // At HOLD AGAIN?: a third deal with a hold, its expected payout less its stake; or
    // Collect, the second deal's win.
    ThirdDeal,
};

// The choice of Collect at HOLD AGAIN?, beside the 32 holds.
constexpr std::uint8_t CollectChoice = 32;

struct ChoiceValue {
    std::uint8_t Choice = 0; // a hold mask, or CollectChoice
    double Value = 0;        // in stakes, as the decision's kind says
    bool operator==(const ChoiceValue&) const = default;
};

struct JudgedHold {
    Decision Kind = Decision::LastHold;
    Hand Cards{};
    std::uint8_t HeldMask = 0; // the choice played: bit i slot i held, or CollectChoice
    std::uint8_t BestMask = 0;
    std::int32_t Stake = 0;
    double PlayedValue = 0; // of the choice played, in stakes
    double BestValue = 0;
    // In stakes: zero when the choice played is worth as much on average as the best one.
    double Cost = 0;
    // Every choice with its value, the best first; empty for mistakes stored before the game
    // kept them.
    std::vector<ChoiceValue> Choices;
    // How often perfect play from this decision on pays a second stake, 0 to 1.
    double BestSecondStakes = 0;

    bool Mistake() const { return Cost > 0; }
    double CostCredits() const { return Cost * Stake; }
};

// outcomes: EvaluateHolds of cards before the deal that ends the hand.
JudgedHold JudgeHold(const HoldOutcomes& outcomes, const Hand& cards, std::uint8_t heldMask,
                     std::int32_t stake);

// The first hold of a hand that a paid third deal may follow; holds: EvaluateThreeDealHolds
// of cards.
JudgedHold JudgeFirstHold(const ThreeDealHolds& holds, const Hand& cards, std::uint8_t heldMask,
                          std::int32_t stake);

// At HOLD AGAIN?: outcomes are EvaluateHolds of the cards for the third deal; winMultiplier
// the second deal's; played a hold dealt again, or CollectChoice. A tie between Collect and
// the best hold goes to Collect, which stakes nothing more.
JudgedHold JudgeThirdDeal(const HoldOutcomes& outcomes, std::int16_t winMultiplier,
                          const Hand& cards, std::uint8_t played, std::int32_t stake);

struct PlayTotals {
    std::int64_t Decisions = 0;
    std::int64_t Mistakes = 0;
    std::int64_t Staked = 0; // credits the judged hands cost the player
    double PlayedReturn = 0; // expected credits back from the player's decisions on them
    double BestReturn = 0;   // and from perfect play of the same cards
    double BestStaked = 0;   // expected credits perfect play stakes on them, both returns' basis
    double CostStakes = 0;
    double CostCredits = 0;

    void Add(const JudgedHold& hold);
    bool operator==(const PlayTotals&) const = default;
    // Expected payout per credit perfect play stakes, 1.0 for even money; 0 before any hand.
    double PlayedRate() const;
    double BestRate() const;
};

// One hand's return: perfect play's expected payout and stakes from the hand's first judged
// decision on, and the player's, which is that payout less the cost of each decision judged
// since. Each decision's cost is what it loses against perfect play from where it was made,
// so over many hands the player's figure comes to what the player's play pays. A hand counts
// from its first judged decision, whether or not it reaches its end.
class HandReckoning {
  public:
    // Any decision of the hand; the first hold's counts as the first whenever it comes.
    void Judged(const JudgedHold& hold);
    void SecondStakePaid() { PaidSecond = true; }
    bool Empty() const { return !Opened; }
    void AddTo(PlayTotals& totals) const;

  private:
    bool Opened = false;
    bool OpenedAtFirstHold = false;
    bool PaidSecond = false;
    std::int32_t Stake = 0;
    double BestValue = 0;
    double BestSecondStakes = 0;
    double CostCredits = 0; // of every decision judged in the hand
};

struct PlayFigures {
    static constexpr std::size_t KeptMistakes = 50;

    PlayTotals AllRuns;
    PlayTotals ThisRun;
    std::deque<JudgedHold> Recent; // the latest mistakes, newest first

    void Count(const JudgedHold& hold);
    // A hand over, once all its decisions are judged.
    void CountHand(const HandReckoning& hand);
    void Clear();
};
