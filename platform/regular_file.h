#pragma once
// Opening a file only when it is a plain file of its own name: a final symbolic link is not
// followed, and nothing waits on a FIFO, a device or a socket put in a file's place; such an
// entry is refused before a byte moves, with a reason a message can show.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class RegularFile {
  public:
    // flags as open(2) takes them (O_RDONLY, O_RDWR | O_CREAT, ...); the descriptor is
    // blocking again once the file is known to be regular.
    RegularFile(const QByteArray& path, int flags, mode_t mode = 0666);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool Open() const { return Fd >= 0; }
    int Descriptor() const { return Fd; }
    // Takes the descriptor over; the object no longer closes it.
    int Release();
    // Why the file could not be opened, as a message shows it.
    const QString& Reason() const { return Why; }

    // Reads the whole file, at most limit bytes and one more (so that a longer file is seen);
    // false on a read error, with Reason() set.
    bool ReadAll(QByteArray& bytes, qint64 limit);

  private:
    int Fd = -1;
    QString Why;
};

// The system's reason for errno value error, in words.
QString SystemReason(int error);

// "not a regular file (a FIFO)" and the like for an entry of that kind at path; empty when
// path is missing or a regular file.
QString NotRegularReason(const QByteArray& path);
