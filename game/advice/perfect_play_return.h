#pragma once
// The game's return under perfect play for the deck and pay table in use: worked out once, when
// first asked for, on a thread of its own at low priority so that play never waits for it, and
// kept for the rest of the run.

#include "rules/hold_evaluator.h"

#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

class QThread;

class PerfectPlayReturn : public QObject {
  public:
    explicit PerfectPlayReturn(QObject* parent = nullptr);
    // Stops an analysis still running and waits for its thread, which ends within milliseconds.
    ~PerfectPlayReturn() override;

    // Starts the analysis; once started, later calls change nothing.
    void Start(std::int16_t deckSize, const Multipliers& pays);
    // The return per stake, once known.
    std::optional<double> Result() const { return Value; }
    // Called on the owner's thread when the result becomes known.
    std::function<void()> Known;

  private:
    QThread* Worker = nullptr;
    std::stop_source Stop;
    double Computed = 0; // written by the worker, read after it has finished
    std::optional<double> Value;
};
