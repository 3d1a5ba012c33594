/*
 * Opens a path and keeps the descriptor only when the opened entry proves to be a regular file.
 * The constructor leaves either a descriptor in Fd or a reason in Why, so callers check Open()
 * before they read. ReadAll uses that descriptor and reports a failure through the same Why; the
 * destructor closes it unless Release has handed it over.
 */
#include "platform/regular_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts are only marked for translation in the table; the lookup happens at the return, in the
// language then in use.
QString KindReason(mode_t mode) {
    const char* reason =
        S_ISLNK(mode)   ? QT_TRANSLATE_NOOP("PlatformError", "not a regular file (a symbolic link)")
        : S_ISDIR(mode) ? QT_TRANSLATE_NOOP("PlatformError", "not a regular file (a folder)")
        : S_ISFIFO(mode) ? QT_TRANSLATE_NOOP("PlatformError", "not a regular file (a FIFO)")
        : S_ISSOCK(mode) ? QT_TRANSLATE_NOOP("PlatformError", "not a regular file (a socket)")
        : S_ISCHR(mode) || S_ISBLK(mode)
            ? QT_TRANSLATE_NOOP("PlatformError", "not a regular file (a device)")
            : QT_TRANSLATE_NOOP("PlatformError", "not a regular file");
    return QCoreApplication::translate("PlatformError", reason);
}

} // namespace

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// lstat describes a link itself, not what it points to. An entry that cannot be examined also
// gives an empty reason, and the constructor then falls back on the error of its open.
QString NotRegularReason(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    return KindReason(info.st_mode);
}

RegularFile::RegularFile(const QByteArray& path, int flags, mode_t mode) {
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // Kept at once, because the lstat in NotRegularReason may overwrite errno.
        const int error = errno;
        // O_NOFOLLOW answers a link with ELOOP, and a FIFO without a reader with ENXIO.
        const QString kind = NotRegularReason(path);
        Why = kind.isEmpty() ? SystemReason(error) : kind;
        return;
    }
    struct stat info {};
    // The descriptor is examined, not the path: another entry put at the path after the open
    // cannot change the answer.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Why = KindReason(info.st_mode);
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Fd = fd;
}

RegularFile::~RegularFile() {
    if (Fd >= 0)
        ::close(Fd);
}

int RegularFile::Release() {
    const int fd = Fd;
    Fd = -1;
    return fd;
}

// With a limit of 100000, two full reads give 131072 bytes, the loop ends and the result is cut to
// 100001. The caller knows a file is too long by a size above the limit, not by the return value.
bool RegularFile::ReadAll(QByteArray& bytes, qint64 limit) {
    bytes.clear();
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(Fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            Why = SystemReason(errno);
            return false;
        }
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
    }
    if (bytes.size() > limit + 1)
        bytes.truncate(limit + 1);
    return true;
}
