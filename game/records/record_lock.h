#pragma once
// A record file is written only while the lock file beside it is held (beside the file the
// player's own link points at, for a linked record), so that two games never write one at the
// same time.

#include "platform/file_lock.h"

#include <QString>

// The lock file of the record file at recordPath.
inline QString RecordLockPath(const QString& recordPath) {
    return recordPath + QStringLiteral(".lock");
}

// Holds the lock of the record at recordPath while a save writes it.
class RecordSaveLock {
  public:
    // Throws PlatformError "Unable to write to <recordPath>: <reason>" when the lock cannot be
    // had by waitEnd.
    explicit RecordSaveLock(const QString& recordPath,
                            FileLock::Clock::time_point waitEnd = FileLock::WaitEnd());

  private:
    FileLock Lock;
};
