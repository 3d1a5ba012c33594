#pragma once
// The worth of the 32 first holds of a hand that a third deal may follow, worked out on a
// thread of its own from the moment the cards are dealt, so that the advice answers at once
// and the first hold can be judged. One thread serves every hand and works on the latest one
// only: a hand the table has moved on from is stopped at once and never waited for, so that
// quick play neither waits nor piles up work. The thread ends with End or the object.

#include "rules/three_deal_holds.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

class FirstHoldAnalysis : public QObject {
    Q_OBJECT

  public:
    explicit FirstHoldAnalysis(QObject* parent = nullptr);
    ~FirstHoldAnalysis() override;

    // Stops the analysis of any earlier hand and works out the first holds of cards, with used
    // out of the deck.
    void Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
               const Multipliers& pays);
    // Stops the analysis of the hand started last, if it still runs, and forgets its result.
    void Stop();
    // Stops as Stop does and waits for the thread to end; a later Start starts it again.
    void End();
    // The hand started last is being worked out.
    bool Running() const { return Pending; }
    // The thread is working on some hand, the latest or one being stopped.
    bool Busy() const;
    bool ThreadAlive() const { return Thread.joinable(); }
    // The 32 first holds of the hand started last, once they are known.
    const std::optional<ThreeDealHolds>& Result() const { return Value; }
    // Called on the owner's thread when the result becomes known.
    std::function<void()> Known;

  Q_SIGNALS:
    // From the worker's thread, queued to the owner's.
    void Done(int run);

  private:
    struct Request {
        int Run = 0;
        std::int16_t DeckSize = 0;
        Hand Cards{};
        UsedCardFlags Used{};
        Multipliers Pays{};
    };
    void Work(std::stop_token end);
    void Take(int run);

    // Owner's thread only.
    int Run = 0; // the hand started last; results of others are dropped
    bool Pending = false;
    std::optional<ThreeDealHolds> Value;

    // Shared with the worker, under Lock.
    mutable std::mutex Lock;
    std::condition_variable_any Wake;
    std::optional<Request> Next;
    std::stop_source Current; // the hand being worked out
    bool Working = false;
    int ComputedRun = 0;
    ThreeDealHolds Computed{};

    std::jthread Thread;
};
