#include "platform/own_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More is no dotfile manager's doing.
constexpr int LongestChain = 8;

// The folder of path, as a path.
QByteArray FolderOf(const QByteArray& path) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
}

// Whether the link at path could only be the player's doing.
bool PlayersOwnLink(const QByteArray& path, const struct stat& link) {
    struct stat folder {};
    return link.st_uid == ::geteuid() && ::stat(FolderOf(path).constData(), &folder) == 0 &&
           folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Where the link at path points, a relative target taken from the link's folder; empty when
// it cannot be read.
QByteArray LinkTarget(const QByteArray& path) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    if (length <= 0 || length == sizeof target)
        return QByteArray();
    const QString text = QFile::decodeName(QByteArray(target, length));
    return QFile::encodeName(QDir(QFile::decodeName(FolderOf(path))).absoluteFilePath(text));
}

} // namespace

QByteArray OwnLinkTarget(const QByteArray& path) {
    QByteArray at = path;
    for (int step = 0; step <= LongestChain; ++step) {
        struct stat entry {};
        if (::lstat(at.constData(), &entry) != 0)
            return path;
        if (S_ISREG(entry.st_mode))
            return at;
        if (!S_ISLNK(entry.st_mode) || !PlayersOwnLink(at, entry))
            return path;
        at = LinkTarget(at);
        if (at.isEmpty())
            return path;
    }
    return path;
}

bool IsDanglingLink(const QByteArray& path) {
    struct stat entry {};
    return ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode) &&
           ::stat(path.constData(), &entry) != 0 && errno == ENOENT;
}
