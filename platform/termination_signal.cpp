#include "platform/termination_signal.h"

#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

// The self-pipe: the signal handler may only write a byte; the event loop reads it.
int pipeFds[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previous[std::size(Signals)]{};

void OnTerm(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(pipeFds[1], &byte, 1);
    errno = saved;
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
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    std::thread([delay, name] {
        std::this_thread::sleep_for(delay);
        std::fprintf(stderr, "%s: ended before its files could be saved\n", name.constData());
        std::fflush(stderr);
        _exit(1);
    }).detach();
}
