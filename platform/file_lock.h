#pragma once
// An exclusive lock held on a lock file for as long as the object lives, so that two copies of
// the game take turns at a read-change-write of a shared file. The lock file is separate
// because an atomic save replaces the shared file itself.

#include <QString>

class FileLock {
  public:
    // Creates the lock file when missing and waits for the lock.
    explicit FileLock(const QString& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return Fd >= 0; }

  private:
    int Fd = -1;
};
