#include "installer/copy_one_file.h"

#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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
    TemporaryCopy(const QString& dest, mode_t mode) : Dest(dest) {
        const QFileInfo info(dest);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = QStringLiteral(".%1.%2").arg(
                info.fileName(), QString::number(QRandomGenerator::global()->generate(), 16)
                                     .rightJustified(8, u'0'));
            Path = QFile::encodeName(info.dir().filePath(name));
            Fd = ::open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (Fd >= 0 || errno != EEXIST)
                break;
        }
        if (Fd < 0)
            throw PlatformError(QStringLiteral("Cannot create file %1").arg(dest));
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    ~TemporaryCopy() {
        if (Fd >= 0)
            ::close(Fd);
        if (!Placed)
            ::unlink(Path.constData());
    }

    void Write(const char* data, ssize_t count) {
        while (count > 0) {
            const ssize_t written = ::write(Fd, data, static_cast<size_t>(count));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                Fail(written < 0 ? errno : ENOSPC);
            data += written;
            count -= written;
        }
    }

    void Finish(const struct stat& source) {
        const timespec times[2] = {source.st_atim, source.st_mtim};
        if (::futimens(Fd, times) != 0 || ::fsync(Fd) != 0)
            Fail(errno);
        const int fd = Fd;
        Fd = -1;
        if (::close(fd) != 0)
            Fail(errno);
        if (::rename(Path.constData(), QFile::encodeName(Dest).constData()) != 0)
            throw PlatformError(QStringLiteral("Cannot create file %1").arg(Dest));
        Placed = true;
    }

  private:
    [[noreturn]] void Fail(int error) const {
        throw PlatformError(QStringLiteral("Cannot write file %1: %2").arg(Dest, Reason(error)));
    }

    QString Dest;
    QByteArray Path;
    int Fd = -1;
    bool Placed = false;
};

} // namespace

void CopyOneFile(const QString& source, const QString& dest) {
    Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw PlatformError(QStringLiteral("Cannot open file %1").arg(source));

    // A copy from a read-only medium is still the player's to change.
    TemporaryCopy out(dest, (info.st_mode & 0777) | S_IWUSR);
    std::vector<char> buffer(CopyChunkSize);
    for (;;) {
        const ssize_t count = ::read(in.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw PlatformError(
                QStringLiteral("Cannot read file %1: %2").arg(source, Reason(errno)));
        if (count == 0)
            break;
        out.Write(buffer.data(), count);
    }
    out.Finish(info);
}

} // namespace lvsetup
