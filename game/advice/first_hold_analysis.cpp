#include "game/advice/first_hold_analysis.h"

#include <QThread>

FirstHoldAnalysis::FirstHoldAnalysis(QObject* parent) : QObject(parent) {
    connect(this, &FirstHoldAnalysis::Done, this, &FirstHoldAnalysis::Take, Qt::QueuedConnection);
}

FirstHoldAnalysis::~FirstHoldAnalysis() {
    Stop();
}

void FirstHoldAnalysis::Start(std::int16_t deckSize, const Hand& cards, const UsedCardFlags& used,
                              const Multipliers& pays) {
    Stop();
    StopSource = std::stop_source();
    const int run = ++Run;
    Worker =
        QThread::create([this, deckSize, cards, used, pays, run, stop = StopSource.get_token()] {
            Computed = EvaluateThreeDealHolds(GameDrawCounts(deckSize), cards, used, pays, stop);
            if (!stop.stop_requested())
                Q_EMIT Done(run);
        });
    Worker->setParent(this);
    Worker->start(QThread::LowPriority);
}

void FirstHoldAnalysis::Stop() {
    Value.reset();
    if (Worker == nullptr)
        return;
    StopSource.request_stop();
    Worker->wait();
    delete Worker;
    Worker = nullptr;
    ++Run;
}

void FirstHoldAnalysis::Take(int run) {
    if (run != Run || Worker == nullptr)
        return;
    Worker->wait();
    delete Worker;
    Worker = nullptr;
    Value = Computed;
    if (Known)
        Known();
}
