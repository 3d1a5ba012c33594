#include "platform/termination_signal.h"

#include "platform/file_lock.h"
#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The self-pipe: the signal handler may only write a byte; the event loop reads it.
int pipeFds[2] = {-1, -1};
// The last resort's pipe, which its thread waits on: open once EndAfterSignal is called.
int lastResortFds[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previous[std::size(Signals)]{};

void OnTerm(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(pipeFds[1], &byte, 1);
    if (lastResortFds[1] >= 0)
        written = write(lastResortFds[1], &byte, 1);
    errno = saved;
}

// The files a forced end removes. Never freed: the last resort may run while the program's
// statics are being destroyed.
struct EndFiles {
    std::mutex Lock;
    std::vector<QByteArray> Paths;
};

EndFiles& FilesToRemove() {
    static auto* files = new EndFiles;
    return *files;
}

[[noreturn]] void EndNow(const QByteArray& name) {
    {
        const std::lock_guard lock(FilesToRemove().Lock);
        for (const QByteArray& path : FilesToRemove().Paths)
            ::unlink(path.constData());
    }
    std::fprintf(stderr, "%s: ended before its files could be saved\n", name.constData());
    std::fflush(stderr);
    _exit(1);
}

// What the orderly shutdown may still spend on waiting for locks, of the time it has: the
// saves after the wait need the rest.
std::chrono::milliseconds LockWaitWithin(std::chrono::milliseconds delay) {
    return delay / 2;
}

} // namespace

TerminationSignal::TerminationSignal(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), OnSignal(std::move(onSignal)) {
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw PlatformError(QCoreApplication::translate(
            "PlatformError", "Unable to watch for the termination signal"));
    Notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        bool signalled = false;
        while (read(pipeFds[0], bytes, sizeof bytes) > 0)
            signalled = true;
        if (signalled)
            OnSignal();
    });
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        sigaction(Signals[i], &action, &previous[i]);
        // A signal ignored from the start (nohup, a background job) stays ignored.
        if (previous[i].sa_handler == SIG_IGN)
            sigaction(Signals[i], &previous[i], nullptr);
    }
}

TerminationSignal::~TerminationSignal() {
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &previous[i], nullptr);
    delete Notifier;
    close(pipeFds[0]);
    close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void ExitAfter(std::chrono::milliseconds delay) {
    LimitLockWaits(std::chrono::steady_clock::now() + LockWaitWithin(delay));
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    std::thread([delay, name] {
        std::this_thread::sleep_for(delay);
        EndNow(name);
    }).detach();
}

void EndAfterSignal(std::chrono::milliseconds delay) {
    if (lastResortFds[0] >= 0 || pipe2(lastResortFds, O_CLOEXEC) != 0)
        return;
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    std::thread([delay, name] {
        char byte = 0;
        while (read(lastResortFds[0], &byte, 1) < 0 && errno == EINTR) {
        }
        LimitLockWaits(std::chrono::steady_clock::now() + LockWaitWithin(delay));
        std::this_thread::sleep_for(delay);
        EndNow(name);
    }).detach();
}

void RemoveAtForcedEnd(const QByteArray& path) {
    const std::lock_guard lock(FilesToRemove().Lock);
    FilesToRemove().Paths.push_back(path);
}

void ForgetAtForcedEnd(const QByteArray& path) {
    const std::lock_guard lock(FilesToRemove().Lock);
    std::erase(FilesToRemove().Paths, path);
}
