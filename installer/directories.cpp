/*
 * Works on folder paths as text until the disk has to be asked: whether two paths meet in one
 * directory, and which parents are still missing. Only ForceDirectories changes anything on disk.
 */
#include "installer/directories.h"

#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace lvsetup {

QString WithSeparator(const QString& dir) {
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

QString TypedFolder(const QString& typed) {
    QString path = typed.trimmed();
    if (path.isEmpty())
        return path;
    if (path == u'~')
        return QDir::homePath();
    // "~/games" becomes "games" and then joins the home folder like any relative path; "~x/games"
    // is not expanded.
    if (path.startsWith(QStringLiteral("~/")))
        path.remove(0, 2);
    // "." and ".." are taken as typed, before any folder is made: "x/../y" is "y", whatever x.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::homePath() + u'/' + path);
}

bool SameDirectory(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // One directory test is enough, since equal device and inode mean the same object. A path that
    // cannot be examined gives false.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void ForceDirectories(const QString& dir) {
    QString path = dir;
    if (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    // For "/a/b" this asks for "/a/", then "/", which is chopped to an empty path and ends the
    // recursion.
    ForceDirectories(path.left(path.lastIndexOf(u'/') + 1));
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Cannot create directory %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace lvsetup
