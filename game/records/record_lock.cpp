#include "game/records/record_lock.h"

#include "platform/own_link.h"
#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QFile>

RecordSaveLock::RecordSaveLock(const QString& recordPath, FileLock::Clock::time_point waitEnd)
    // Beside the file itself, so that games that reach it through a link and games that do
    // not take turns all the same.
    : Lock(RecordLockPath(QFile::decodeName(OwnLinkTarget(QFile::encodeName(recordPath)))),
           waitEnd) {
    if (!Lock.Locked())
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Unable to write to %1: %2")
                .arg(recordPath, Lock.Reason()));
}
