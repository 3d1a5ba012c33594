#include "game/records/record_lock.h"

#include "platform/platform_error.h"

#include <QCoreApplication>

RecordSaveLock::RecordSaveLock(const QString& recordPath, FileLock::Clock::time_point waitEnd)
    : Lock(RecordLockPath(recordPath), waitEnd) {
    if (!Lock.Locked())
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Unable to write to %1: %2")
                .arg(recordPath, Lock.Reason()));
}
