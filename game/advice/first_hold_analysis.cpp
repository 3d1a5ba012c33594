/*
 * Feeds one worker thread from a queue and brings each result back to the owner's thread as a
 * queued call, where Take matches its run number. A hand no longer wanted is halted through its
 * stop source; if its result was already posted, the outdated number turns it away.
 */
#include "game/advice/first_hold_analysis.h"

FirstHoldAnalysis::FirstHoldAnalysis(QObject* parent) : QObject(parent) {}

FirstHoldAnalysis::~FirstHoldAnalysis() {
    End();
}

void FirstHoldAnalysis::Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
                              const Multipliers& pays) {
    Value.reset();
    Pending = true;
    {
        const std::scoped_lock lock(Lock);
        StopAllBut(FinishRun);
        Waiting.push_back(Request{++Run, deckSize, cards, used, pays, std::stop_source()});
    }
    if (!Thread.joinable())
        Thread = std::jthread([this](std::stop_token end) { Work(end); });
    Wake.notify_one();
}

void FirstHoldAnalysis::Stop() {
    Value.reset();
    Pending = false;
    // A result posted before this call now matches neither number in Take and is dropped.
    ++Run;
    const std::scoped_lock lock(Lock);
    StopAllBut(FinishRun);
}

bool FirstHoldAnalysis::Finish() {
    if (!Pending || FinishRun != 0)
        return false;
    // The number is kept before Run moves on, so that StopAllBut spares this hand and Take gives
    // its result to Finished.
    FinishRun = Run;
    Value.reset();
    Pending = false;
    ++Run;
    return true;
}

void FirstHoldAnalysis::End() {
    // Cleared first, so that Stop spares nothing; runs count from 1, so 0 matches none.
    FinishRun = 0;
    Stop();
    if (!Thread.joinable())
        return;
    Thread.request_stop();
    Thread.join();
    Thread = std::jthread();
}

void FirstHoldAnalysis::StopAllBut(int kept) {
    if (WorkingRun != 0 && WorkingRun != kept)
        Working.request_stop();
    std::erase_if(Waiting, [kept](const Request& r) { return r.Run != kept; });
}

bool FirstHoldAnalysis::Busy() const {
    const std::scoped_lock lock(Lock);
    return WorkingRun != 0 || !Waiting.empty();
}

void FirstHoldAnalysis::Work(std::stop_token end) {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(Lock);
            WorkingRun = 0;
            // False once the end is requested and the queue is empty, which End sees to by calling
            // Stop first.
            if (!Wake.wait(lock, end, [this] { return !Waiting.empty(); }))
                return;
            request = std::move(Waiting.front());
            Waiting.pop_front();
            // Copies of a stop source share one state, so a stop through Working reaches this
            // request's token.
            Working = request.Stop;
            WorkingRun = request.Run;
        }
        // Passes the thread's end on to the current hand, so that End need not wait for a full
        // analysis.
        const std::stop_callback onEnd(end,
                                       [stop = request.Stop]() mutable { stop.request_stop(); });
        const std::stop_token stop = request.Stop.get_token();
        const ThreeDealHolds holds = EvaluateThreeDealHolds(
            GameDrawCounts(request.DeckSize), request.Cards, request.Used, request.Pays, stop);
        if (stop.stop_requested())
            continue;
        QMetaObject::invokeMethod(
            this, [this, run = request.Run, holds] { Take(run, holds); }, Qt::QueuedConnection);
    }
}

void FirstHoldAnalysis::Take(int run, const ThreeDealHolds& holds) {
    if (run == FinishRun) {
        FinishRun = 0;
        if (Finished)
            Finished(holds);
        return;
    }
    if (run != Run)
        return;
    Value = holds;
    Pending = false;
    if (Known)
        Known();
}
