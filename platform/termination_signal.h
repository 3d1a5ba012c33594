#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that a program told to
// stop by the system or its terminal shuts down as if its window were closed. One instance at
// a time.

#include <QObject>

#include <chrono>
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

// Ends the process after delay, from a thread of its own, whatever the program is doing then:
// a program told to stop must not outstay it. Writes why to standard error.
void ExitAfter(std::chrono::milliseconds delay);
