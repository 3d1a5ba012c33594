#include "game/advice/perfect_play_return.h"

#include "rules/perfect_play.h"

#include <QThread>

PerfectPlayReturn::PerfectPlayReturn(QObject* parent) : QObject(parent) {}

PerfectPlayReturn::~PerfectPlayReturn() {
    if (Worker_)
        Worker_->wait();
}

void PerfectPlayReturn::Start(std::int16_t deckSize, const Multipliers& pays) {
    if (Worker_)
        return;
    Worker_ = QThread::create(
        [this, deckSize, pays] { Computed_ = AnalyseGame(GameDrawCounts(deckSize), pays).Return; });
    Worker_->setParent(this);
    // finished comes from the worker's thread; the connection queues it to this object's.
    connect(Worker_, &QThread::finished, this, [this] {
        Result_ = Computed_;
        if (Known)
            Known();
    });
    Worker_->start(QThread::LowestPriority);
}
