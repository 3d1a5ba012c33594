#include "game/records/player_hold.h"

#include "platform/regular_file.h"
#include "platform/temporary_file.h"
#include "platform/termination_signal.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString HoldPrefix = QStringLiteral(".Player.ini.hold.");

} // namespace

QString PlayerHoldPath(const QString& dir, const QString& name) {
    return QDir(dir).filePath(HoldPrefix + QString::fromLatin1(name.toUtf8().toHex()));
}

PlayerHold::~PlayerHold() {
    Release();
}

PlayerHold::Outcome PlayerHold::Take(const QString& dir, const QString& name) {
    Release();
    const QByteArray path = QFile::encodeName(PlayerHoldPath(dir, name));
    // A file let go of or cleaned away between the open and the lock is opened anew.
    for (int attempt = 0; attempt < 100; ++attempt) {
        RegularFile file(path, O_RDWR | O_CREAT);
        if (!file.Open())
            return Outcome::Unavailable;
        if (::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        if (FileStillNamed(file.Descriptor(), path)) {
            Fd = file.Release();
            HoldPath = path;
            RemoveAtForcedEnd(HoldPath);
            return Outcome::Held;
        }
    }
    return Outcome::Unavailable;
}

void PlayerHold::Release() {
    if (Fd < 0)
        return;
    // Removed while still locked, so no other game can hold a file that is about to vanish.
    ForgetAtForcedEnd(HoldPath);
    ::unlink(HoldPath.constData());
    ::close(Fd);
    Fd = -1;
}

int RemoveStaleHolds(const QString& dir) {
    int removed = 0;
    const QDir folder(dir);
    // Matched by hand: a name filter would load the regular expression engine at every start.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.startsWith(HoldPrefix, Qt::CaseInsensitive) &&
            RemoveIfUnlocked(QFile::encodeName(folder.filePath(entry))))
            ++removed;
    }
    return removed;
}
