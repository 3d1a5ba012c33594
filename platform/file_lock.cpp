/*
 * Takes an exclusive flock by trying without blocking and sleeping a millisecond between tries,
 * until the earlier of the caller's end and a process-wide one. The outcome is left in Fd or in
 * Why, and closing Fd in the destructor gives the lock up.
 */
#include "platform/file_lock.h"

#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = FileLock::Clock;

// Starts at the clock's greatest time, which sets no limit; held as a tick count so that it can be
// atomic.
std::atomic<Clock::rep> waitsEnd{Clock::time_point::max().time_since_epoch().count()};

} // namespace

void LimitLockWaits(Clock::time_point until) {
    const Clock::rep wanted = until.time_since_epoch().count();
    Clock::rep now = waitsEnd.load();
    // A failed exchange reloads now, so the loop ends once the wanted end is stored or one as
    // early is already there.
    while (wanted < now && !waitsEnd.compare_exchange_weak(now, wanted)) {
    }
}

FileLock::FileLock(const QString& lockPath, Clock::time_point waitEnd) {
    RegularFile file(QFile::encodeName(lockPath), O_RDWR | O_CREAT);
    if (!file.Open()) {
        Why = QCoreApplication::translate("PlatformError", "its lock file %1: %2")
                  .arg(lockPath, file.Reason());
        return;
    }
    const Clock::time_point end =
        std::min(waitEnd, Clock::time_point(Clock::duration(waitsEnd.load())));
    for (;;) {
        if (::flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0) {
            // The descriptor is taken over from file, since the lock lasts only while it stays
            // open.
            Fd = file.Release();
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Why = QCoreApplication::translate("PlatformError", "its lock file %1: %2")
                      .arg(lockPath, SystemReason(errno));
            return;
        }
        if (Clock::now() >= end) {
            Why = QCoreApplication::translate("PlatformError",
                                              "another program holds its lock file %1")
                      .arg(lockPath);
            return;
        }
        // Often, so that a program saving again and again does not keep the lock from us.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FileLock::~FileLock() {
    if (Fd >= 0)
        ::close(Fd);
}
