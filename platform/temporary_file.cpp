/*
 * Writes a save to a locked file beside its target, then renames it into place, and clears away
 * such files when their writer is gone. The constructor creates and locks the file, WriteAll fills
 * it, and Commit or RenameOver ends its use; after either, Fd is -1 and the destructor has nothing
 * to do. The flock links the two halves: the writer holds it until the file is renamed or removed,
 * and RemoveIfUnlocked deletes only what it can lock itself. Both sides call FileStillNamed after
 * locking, since the name may have changed hands before the lock was obtained.
 */
#include "platform/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough for a 32-bit random number in hexadecimal, padded with zeros. The constructor and
// IsLeftover must agree on it, or leftovers would no longer be recognised.
constexpr int SuffixDigits = 8;

// An inode number is unique only within its device, so both are compared.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Whether entry is ".NAME.XXXXXXXX", a temporary file of one of the names (letter case aside).
bool IsLeftover(const QString& entry, const QStringList& targetNames) {
    // ".a.ini.0012ab3f" has 15 characters: less the two dots and eight digits, the name has 5, and
    // the second dot is at index 6. Testing for a positive length first keeps the indexing below
    // within the entry.
    const qsizetype nameLength = entry.size() - 2 - SuffixDigits;
    if (nameLength <= 0 || entry[0] != u'.' || entry[nameLength + 1] != u'.')
        return false;
    const QStringView suffix = QStringView(entry).last(SuffixDigits);
    if (!std::all_of(suffix.begin(), suffix.end(), IsHexDigit))
        return false;
    const QStringView name = QStringView(entry).sliced(1, nameLength);
    return std::any_of(targetNames.begin(), targetNames.end(), [name](const QString& target) {
        return name.compare(target, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// A link at path counts as a different file even when it leads to the open one, because lstat
// looks at the link itself.
bool FileStillNamed(int fd, const QByteArray& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           SameFile(open, named);
}

TemporaryFile::TemporaryFile(const QString& target, mode_t mode) {
    const QFileInfo info(target);
    const QString stem = QStringLiteral(".%1.").arg(info.fileName());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The system's generator: seeding the global one would cost every start a fraction of
        // a millisecond for one number.
        const QString name = stem + QStringLiteral("%1").arg(QRandomGenerator::system()->generate(),
                                                             SuffixDigits, 16, QChar(u'0'));
        TempPath = QFile::encodeName(QDir(info.absolutePath()).filePath(name));
        // O_EXCL makes a name already in use fail with EEXIST, which leads to another number; any
        // other error ends the attempts. Between this open and the lock, a cleaner in another
        // process may lock and remove the new file, so it is used only if the lock succeeds and
        // the name still leads to it.
        const int fd = ::open(TempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            OpenError = errno;
            return;
        }
        // A file another process locked the moment it appeared is not ours to use.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && FileStillNamed(fd, TempPath)) {
            Fd = fd;
            return;
        }
        ::close(fd);
    }
    OpenError = EEXIST;
}

// A negative Fd means the creation failed or the file was already renamed or removed. Otherwise
// the name goes before the close, while the lock still keeps cleaners away.
TemporaryFile::~TemporaryFile() {
    if (Fd < 0)
        return;
    ::unlink(TempPath.constData());
    ::close(Fd);
}

bool TemporaryFile::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        // A write may take fewer bytes than asked: if 4096 of 10000 are taken, the next pass
        // offers the remaining 5904.
        const ssize_t written = ::write(Fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool TemporaryFile::RenameOver(const QByteArray& target) {
    const bool renamed = ::rename(TempPath.constData(), target.constData()) == 0;
    // The unlink and close below may change errno, and the caller is to see the rename's.
    const int error = errno;
    if (!renamed)
        ::unlink(TempPath.constData());
    // The lock goes with the close, after the rename: a cleaner never takes a file mid-save.
    ::close(Fd);
    Fd = -1;
    errno = error;
    return renamed;
}

bool TemporaryFile::Commit(const QByteArray& target) {
    // Nothing has touched target yet, so a failed flush costs only the temporary file.
    if (::fsync(Fd) != 0) {
        const int error = errno;
        ::unlink(TempPath.constData());
        ::close(Fd);
        Fd = -1;
        errno = error;
        return false;
    }
    if (!RenameOver(target))
        return false;
    // The data is already safe either way.
    const QByteArray dir = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    // Flushing the folder makes the new name itself durable. A failure here is not reported, as
    // target already has the new content.
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Each step depends on the one before: a regular file, then its lock without waiting, then proof
// that path still names it, and only then the unlink. An flock belongs to one opening of the file,
// so a save under way in this same process also makes the lock fail.
bool RemoveIfUnlocked(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool removed = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && FileStillNamed(fd, path) &&
                         ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

int RemoveLeftovers(const QString& dir, const QStringList& targetNames) {
    int removed = 0;
    const QDir folder(dir);
    // The names begin with a dot, so they are listed only with QDir::Hidden. The list is complete
    // before the first removal, so deleting entries does not disturb the loop.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsLeftover(entry, targetNames))
            continue;
        if (RemoveIfUnlocked(QFile::encodeName(folder.filePath(entry))))
            ++removed;
    }
    return removed;
}
