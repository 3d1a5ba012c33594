#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that a program told to
// stop by the system or its terminal shuts down as if its window were closed. One instance at
// a time.

#include <QByteArray>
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

// Ends the process with status 1 after delay, from a thread of its own, whatever the program is
// doing then: a program told to stop must not outstay it. Writes why to standard error and
// removes the files named by RemoveAtForcedEnd. Lock waits end well before.
void ExitAfter(std::chrono::milliseconds delay);

// The same, started by the stop signal itself rather than by the event loop, so that it runs
// when the main thread is held up in a system call or a nested loop. Called once, by the
// program (not by tests that raise the signals themselves).
void EndAfterSignal(std::chrono::milliseconds delay);

// Files a forced end removes, such as the hold on a player's record, so none is left behind.
void RemoveAtForcedEnd(const QByteArray& path);
void ForgetAtForcedEnd(const QByteArray& path);
