/*
 * Copies a file in chunks from an open descriptor into a temporary file that takes the final name
 * last. CopyOneFile reads the source's status once, gives its permission bits to TemporaryCopy at
 * creation and its times to Finish, which must come after the last Write. Errors leave as
 * PlatformError, and unwinding then closes the source.
 */
#include "installer/copy_one_file.h"

#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lvsetup {

namespace {

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sole owner of a descriptor: a copy would close the same number twice. A negative one may be held
// and is not closed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : Fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Fd >= 0)
            ::close(Fd);
    }
    int Get() const { return Fd; }

  private:
    int Fd;
};

// The file being written: created under a fresh hidden name in the destination's directory and
// removed again unless it was renamed into place.
class TemporaryCopy {
  public:
    TemporaryCopy(const QString& dest, mode_t mode) : Dest(dest), File(dest, mode) {
        if (!File.Open())
            throw PlatformError(
                QCoreApplication::translate("PlatformError", "Cannot create file %1").arg(dest));
    }

    // The count must not be negative, since it is cast to an unsigned size; the copy loop passes
    // only positive ones.
    void Write(const char* data, ssize_t count) {
        if (!File.WriteAll(data, static_cast<size_t>(count)))
            Fail(errno);
    }

    // The times are set after all writing, because a later write would change the modification
    // time again. The fsync comes before Commit so that the final name never stands for data not
    // yet on disk.
    void Finish(const struct stat& source) {
        const timespec times[2] = {source.st_atim, source.st_mtim};
        if (::futimens(File.Descriptor(), times) != 0 || ::fsync(File.Descriptor()) != 0)
            Fail(errno);
        if (!File.Commit(QFile::encodeName(Dest)))
            throw PlatformError(
                QCoreApplication::translate("PlatformError", "Cannot create file %1").arg(Dest));
    }

  private:
    [[noreturn]] void Fail(int error) const {
        throw PlatformError(QCoreApplication::translate("PlatformError", "Cannot write file %1: %2")
                                .arg(Dest, Reason(error)));
    }

    QString Dest;
    TemporaryFile File;
};

} // namespace

void CopyOneFile(const QString& source, const QString& dest) {
    // Nothing waits on a FIFO or a device put in the distribution's place.
    RegularFile opened(QFile::encodeName(source), O_RDONLY);
    Descriptor in(opened.Release());
    // Taken from the open descriptor, so mode and times belong to the very file whose bytes are
    // read. A source of mode 0444 asks for a copy of 0644.
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0)
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Cannot open file %1").arg(source));

    // A copy from a read-only medium is still the player's to change.
    TemporaryCopy out(dest, (info.st_mode & 0777) | S_IWUSR);
    // A file of 20000 bytes is normally read as 8192, 8192 and 3616 bytes, and then a read of 0
    // ends the loop.
    std::vector<char> buffer(CopyChunkSize);
    for (;;) {
        const ssize_t count = ::read(in.Get(), buffer.data(), buffer.size());
        // A signal came before any byte was read; the read is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw PlatformError(
                QCoreApplication::translate("PlatformError", "Cannot read file %1: %2")
                    .arg(source, Reason(errno)));
        if (count == 0)
            break;
        out.Write(buffer.data(), count);
    }
    out.Finish(info);
}

} // namespace lvsetup
