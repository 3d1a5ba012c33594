#include "game/records/record_lock.h"

#include "platform/platform_error.h"

RecordSaveLock::RecordSaveLock(const QString& recordPath) : Lock(RecordLockPath(recordPath)) {
    if (!Lock.Locked())
        throw PlatformError(QStringLiteral("Unable to write to %1").arg(recordPath));
}
