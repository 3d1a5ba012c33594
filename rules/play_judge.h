#pragma once
// How well a player holds: each hold before the last deal of a hand set against the best hold
// of the exact advice, what it cost in expected payout, and the running figures of those
// decisions with the latest mistakes.

#include "rules/hold_evaluator.h"

#include <cstddef>
#include <cstdint>
#include <deque>

struct JudgedHold {
    Hand Cards{};
    std::uint8_t HeldMask = 0; // the hold played; bit i: slot i
    std::uint8_t BestMask = 0;
    std::int32_t Stake = 0;
    double PlayedPayout = 0; // expected payout of the hold played, in stakes
    double BestPayout = 0;
    // In stakes: zero when the hold played pays as much on average as the best one.
    double Cost = 0;

    bool Mistake() const { return Cost > 0; }
    double CostCredits() const { return Cost * Stake; }
};

// outcomes: EvaluateHolds of cards before the deal.
JudgedHold JudgeHold(const HoldOutcomes& outcomes, const Hand& cards, std::uint8_t heldMask,
                     std::int32_t stake);

struct PlayTotals {
    std::int64_t Decisions = 0;
    std::int64_t Mistakes = 0;
    std::int64_t Staked = 0; // credits staked on the judged deals
    double PlayedReturn = 0; // expected credits back from the holds played
    double BestReturn = 0;   // and from the best holds of the same cards
    double CostStakes = 0;
    double CostCredits = 0;

    void Add(const JudgedHold& hold);
    bool operator==(const PlayTotals&) const = default;
    // Expected return per credit staked, 1.0 for even money; 0 before any decision.
    double PlayedRate() const;
    double BestRate() const;
};

struct PlayFigures {
    static constexpr std::size_t KeptMistakes = 50;

    PlayTotals AllRuns;
    PlayTotals ThisRun;
    std::deque<JudgedHold> Recent; // the latest mistakes, newest first

    void Count(const JudgedHold& hold);
    void Clear();
};
