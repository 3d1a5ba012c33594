#pragma once
// The worth of the 32 first holds of a hand that a third deal may follow, worked out on a
// thread of its own from the moment the cards are dealt, so that the advice answers at once
// and the first hold can be judged. One thread serves every hand and works on the latest one,
// stopping a hand the table has moved on from at once, so that quick play neither waits nor
// piles up work. The one exception is a hand handed over with Finish, whose first hold was
// made before its figures were known: it is worked out to its end, before the latest hand.
// The thread ends, stopping everything, with End or the object.

#include "rules/three_deal_holds.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

class FirstHoldAnalysis : public QObject {
  public:
    explicit FirstHoldAnalysis(QObject* parent = nullptr);
    ~FirstHoldAnalysis() override;

    // Stops the analysis of any earlier hand not handed over and works out the first holds of
    // cards, with used out of the deck.
    void Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
               const Multipliers& pays);
    // Stops the analysis of the hand started last, if it still runs, and forgets its result.
    void Stop();
    // Forgets the hand started last as Stop does, but works it out to its end and gives its
    // result to Finished. False, changing nothing, when that hand is not being worked out or
    // another hand handed over still is.
    bool Finish();
    // Stops everything, a hand handed over too, and waits for the thread to end; a later Start
    // starts it again.
    void End();
    // The hand started last is being worked out.
    bool Running() const { return Pending; }
    // A hand handed over with Finish is being worked out.
    bool Finishing() const { return FinishRun != 0; }
    // The thread is working on some hand: the latest, one handed over or one being stopped.
    bool Busy() const;
    bool ThreadAlive() const { return Thread.joinable(); }
    // The 32 first holds of the hand started last, once they are known.
    const std::optional<ThreeDealHolds>& Result() const { return Value; }
    // Called on the owner's thread when the result of the hand started last becomes known.
    std::function<void()> Known;
    // Called on the owner's thread with the result of the hand handed over.
    std::function<void(const ThreeDealHolds&)> Finished;

  private:
    struct Request {
        int Run = 0;
        std::int16_t DeckSize = 0;
        Hand Cards{};
        UsedCardFlags Used{};
        Multipliers Pays{};
        std::stop_source Stop;
    };
    void Work(std::stop_token end);
    // On the owner's thread, posted by the worker.
    void Take(int run, const ThreeDealHolds& holds);
    // Under Lock: stops every hand but the one handed over.
    void StopAllBut(int kept);

    // Owner's thread only.
    int Run = 0;       // the hand started last; results of others are dropped
    int FinishRun = 0; // the hand handed over, 0 for none
    bool Pending = false;
    std::optional<ThreeDealHolds> Value;

    // Shared with the worker, under Lock.
    mutable std::mutex Lock;
    std::condition_variable_any Wake;
    std::deque<Request> Waiting; // in the order they were started
    std::stop_source Working;    // of the hand being worked out
    int WorkingRun = 0;          // 0 while the thread waits for work

    std::jthread Thread;
};
