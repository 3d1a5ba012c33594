#pragma once
// An exclusive lock held on a lock file for as long as the object lives, so that two copies of
// the game take turns at a read-change-write of a shared file. The lock file is separate
// because an atomic save replaces the shared file itself. A lock another program keeps is
// waited for a second at most, the locks of one save together: anyone who can read the lock
// file can hold it.

#include <QString>

#include <chrono>

class FileLock {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds LongestWait{1000};

    // When a wait that starts now must end; the locks of one save share it.
    static Clock::time_point WaitEnd() { return Clock::now() + LongestWait; }

    // Creates the lock file when missing (a regular file of its own, never a link) and waits
    // for the lock until waitEnd, earlier once a shutdown has begun (LimitLockWaits); a wait
    // whose end has passed still tries once.
    explicit FileLock(const QString& lockPath, Clock::time_point waitEnd = WaitEnd());
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return Fd >= 0; }
    // Why the lock was not had: another program holds it, or the lock file's own trouble.
    const QString& Reason() const { return Why; }

  private:
    int Fd = -1;
    QString Why;
};

// From now on no lock is waited for past until (the earliest of the times given). Safe from any
// thread.
void LimitLockWaits(FileLock::Clock::time_point until);
