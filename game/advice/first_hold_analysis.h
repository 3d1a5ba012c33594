#pragma once
// The worth of the 32 first holds of a hand that a third deal may follow, worked out on a
// thread of its own from the moment the cards are dealt, so that the advice answers at once
// and the first hold can be judged. The owner stops it when it is no longer wanted; stopping
// ends the thread within moments and waits for it, so that none outlives the game.

#include "rules/three_deal_holds.h"

#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

class QThread;

class FirstHoldAnalysis : public QObject {
    Q_OBJECT

  public:
    explicit FirstHoldAnalysis(QObject* parent = nullptr);
    ~FirstHoldAnalysis() override;

    // Stops any analysis still running, then starts one for cards, with used out of the deck.
    void Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
               const Multipliers& pays);
    // Ends the analysis running, if any, and forgets its hand and its result.
    void Stop();
    bool Running() const { return Worker != nullptr; }
    // The 32 first holds of the hand last started, once they are known.
    const std::optional<ThreeDealHolds>& Result() const { return Value; }
    // Called on the owner's thread when the result becomes known.
    std::function<void()> Known;

  Q_SIGNALS:
    // From the worker's thread, queued to the owner's.
    void Done(int run);

  private:
    void Take(int run);

    QThread* Worker = nullptr;
    std::stop_source StopSource;
    int Run = 0;               // which start a result belongs to; a stopped one's is dropped
    ThreeDealHolds Computed{}; // written by the worker, read after it has finished
    std::optional<ThreeDealHolds> Value;
};
