#pragma once
// Turns SIGTERM into a call on the event loop, so that a program told to stop by the system
// shuts down as if its window were closed. One instance at a time.

#include <QObject>

#include <functional>

class QSocketNotifier;

class TerminationSignal : public QObject {
  public:
    TerminationSignal(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignal() override;

  private:
    std::function<void()> OnSignal;
    QSocketNotifier* Notifier = nullptr;
};
