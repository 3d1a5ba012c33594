/*
 * Opens, reads, replaces and locks files by path, with OpenPlain as the shared gate for reading,
 * the writability check and the lock. It opens first and then examines the descriptor, so the file
 * tested is the file used even if the path changes meanwhile. ReplacePlainFile fills a new file
 * through WriteAll instead and renames it into place. Failures are thrown as exceptions by Fail,
 * often by way of FailSystem, which puts an errno value into words.
 */
#include "tools/lvodds/plain_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why an entry of this kind is refused.
std::string NotRegularReason(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                       : S_ISDIR(mode)                  ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    return std::string("it is ") + kind + ", not a regular file";
}

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

[[noreturn]] void FailSystem(int error) {
    Fail(std::strerror(error));
}

// Why the entry at path is no regular file of its own, or empty when it is one or missing.
std::string NotRegular(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return NotRegularReason(info.st_mode);
}

// A descriptor of the regular file at path, or -1 with errno ENOENT when missing and
// O_CREAT is not among flags.
int OpenPlain(const std::string& path, int flags, mode_t mode = 0644) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO. It is cleared again once the type
    // is known, so that the caller gets an ordinary blocking descriptor.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // Kept because the lstat inside NotRegular may overwrite errno before FailSystem needs it.
        const int error = errno;
        if (error == ENOENT && !(flags & O_CREAT))
            return -1;
        // O_NOFOLLOW answers a link with ELOOP, and a FIFO with no reader with ENXIO.
        const std::string kind = NotRegular(path);
        if (!kind.empty())
            Fail(kind);
        FailSystem(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(NotRegularReason(info.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// write may take fewer bytes than asked, so at advances by what was taken: of 10 bytes with 4
// written, the next call offers the 6 from offset 4. A count of 0 is reported as a full disk, not
// tried again.
void WriteAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailSystem(written == 0 ? ENOSPC : errno);
        at += static_cast<std::size_t>(written);
    }
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

} // namespace

std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit) {
    const int fd = OpenPlain(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    // Stops once the text passes limit, so a huge file is not loaded whole. With limit 10, a file
    // of 10 bytes goes round again and meets its end, while one of 11 leaves the loop and fails
    // below.
    while (text.size() <= limit) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            FailSystem(error);
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (text.size() > limit)
        Fail("it is larger than " + std::to_string(limit) + " bytes");
    return text;
}

void CheckPlainFileWritable(const std::string& path) {
    const int fd = OpenPlain(path, O_WRONLY);
    if (fd >= 0)
        ::close(fd);
}

std::string TemporaryNameOf(const std::string& path, int attempt) {
    return path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

void ReplacePlainFile(const std::string& path, const std::string& text) {
    struct stat old {};
    const mode_t mode = ::lstat(path.c_str(), &old) == 0 ? old.st_mode & 0777 : 0644;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryNameOf(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt == 99))
            FailSystem(errno);
    }
    try {
        // open reduces the mode by the umask: under 022 an old file of 0664 would come back as
        // 0644 without this.
        if (::fchmod(fd, mode) != 0)
            FailSystem(errno);
        WriteAll(fd, text);
        // The data must reach the disk before the rename, or a crash could leave path naming an
        // incomplete file.
        if (::fsync(fd) != 0)
            FailSystem(errno);
        const int closed = ::close(fd);
        // Cleared before the result is looked at, so the handler does not close the descriptor
        // twice.
        fd = -1;
        if (closed != 0)
            FailSystem(errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            FailSystem(errno);
    } catch (...) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // Flushes the folder entry the rename changed. A failure here is ignored, as the new file is
    // already in place.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

PlainFileLock::PlainFileLock(const std::string& path) : Path(path) {
    // Each run removes the file as it ends: a lock had on a file that is no longer the one at
    // path is no lock, so it is tried again on the file there now.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = OpenPlain(path, O_RDWR | O_CREAT);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return;
            FailSystem(error);
        }
        struct stat held {
        }, there{};
        // Device and inode together identify a file, so equal pairs mean path still names the file
        // that was locked.
        if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &there) == 0 &&
            held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
            Fd = fd;
            return;
        }
        ::close(fd);
    }
    Fail("it keeps changing");
}

// Unlinks while the lock is still held: were the descriptor closed first, another run could lock
// this file and then have it removed from under it.
PlainFileLock::~PlainFileLock() {
    if (Fd < 0)
        return;
    ::unlink(Path.c_str());
    ::close(Fd);
}
