#include "game/advice/first_hold_analysis.h"

FirstHoldAnalysis::FirstHoldAnalysis(QObject* parent) : QObject(parent) {
    connect(this, &FirstHoldAnalysis::Done, this, &FirstHoldAnalysis::Take, Qt::QueuedConnection);
}

FirstHoldAnalysis::~FirstHoldAnalysis() {
    End();
}

void FirstHoldAnalysis::Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
                              const Multipliers& pays) {
    Value.reset();
    Pending = true;
    {
        const std::scoped_lock lock(Lock);
        Current.request_stop();
        Current = std::stop_source();
        Next = Request{++Run, deckSize, cards, used, pays};
    }
    if (!Thread.joinable())
        Thread = std::jthread([this](std::stop_token end) { Work(end); });
    Wake.notify_one();
}

void FirstHoldAnalysis::Stop() {
    Value.reset();
    Pending = false;
    ++Run;
    const std::scoped_lock lock(Lock);
    Current.request_stop();
    Next.reset();
}

void FirstHoldAnalysis::End() {
    Stop();
    if (!Thread.joinable())
        return;
    Thread.request_stop();
    Thread.join();
    Thread = std::jthread();
}

bool FirstHoldAnalysis::Busy() const {
    const std::scoped_lock lock(Lock);
    return Working || Next.has_value();
}

void FirstHoldAnalysis::Work(std::stop_token end) {
    for (;;) {
        Request request;
        std::stop_token stop;
        {
            std::unique_lock lock(Lock);
            Working = false;
            if (!Wake.wait(lock, end, [this] { return Next.has_value(); }))
                return;
            request = *Next;
            Next.reset();
            stop = Current.get_token();
            Working = true;
        }
        // Stopped by the next hand or by the end, whichever comes first.
        const std::stop_callback onEnd(end, [this] {
            const std::scoped_lock lock(Lock);
            Current.request_stop();
        });
        const ThreeDealHolds holds = EvaluateThreeDealHolds(
            GameDrawCounts(request.DeckSize), request.Cards, request.Used, request.Pays, stop);
        if (stop.stop_requested())
            continue;
        {
            const std::scoped_lock lock(Lock);
            Computed = holds;
            ComputedRun = request.Run;
        }
        Q_EMIT Done(request.Run);
    }
}

void FirstHoldAnalysis::Take(int run) {
    if (run != Run)
        return;
    {
        const std::scoped_lock lock(Lock);
        if (ComputedRun != run)
            return;
        Value = Computed;
    }
    Pending = false;
    if (Known)
        Known();
}
