/*
 * Runs the analysis on a worker thread and hands its result over on this object's own thread,
 * where Value is set before Known is called.
 */
#include "game/advice/perfect_play_return.h"

#include "rules/perfect_play.h"

#include <QThread>

PerfectPlayReturn::PerfectPlayReturn(QObject* parent) : QObject(parent) {}

PerfectPlayReturn::~PerfectPlayReturn() {
    // Worker is a child of this object, and a QThread must not be deleted while it runs.
    Stop.request_stop();
    if (Worker)
        Worker->wait();
}

void PerfectPlayReturn::Start(std::int16_t deckSize, const Multipliers& pays) {
    if (Worker)
        return;
    Worker = QThread::create([this, deckSize, pays, stop = Stop.get_token()] {
        Computed = AnalyseGame(GameDrawCounts(deckSize), pays, {}, stop).Return;
    });
    Worker->setParent(this);
    // finished comes from the worker's thread; the connection queues it to this object's.
    connect(Worker, &QThread::finished, this, [this] {
        Value = Computed;
        if (Known)
            Known();
    });
    Worker->start(QThread::LowestPriority);
}
