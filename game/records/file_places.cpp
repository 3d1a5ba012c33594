#include "game/records/file_places.h"

#include <QCoreApplication>

#include "game/records/player_hold.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/own_link.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SettingsName = QStringLiteral("Lunvex.ini");

QString LunvexDirIn(const QString& base) {
    return QDir::cleanPath(base + QStringLiteral("/lunvex")) + u'/';
}

// A copy of the file named name beside the program, unless dir already has one; a copy cut
// short never takes the file's name.
void FillFrom(const QString& programDir, const QString& dir, const QString& name) {
    const QFileInfo there(FindFileNoCase(dir, name));
    if (there.exists() || there.isSymLink())
        return;
    RegularFile source(OwnLinkTarget(QFile::encodeName(FindFileNoCase(programDir, name))),
                       O_RDONLY);
    QByteArray bytes;
    if (!source.Open() || !source.ReadAll(bytes, IniFile::MaxFileBytes))
        return;
    const QString target = dir + name;
    TemporaryFile copy(target, 0666);
    if (copy.Open() && copy.WriteAll(bytes.constData(), std::size_t(bytes.size())))
        copy.Commit(QFile::encodeName(target));
}

// What a save in one of dirs needs room for: the largest of the named files there (a save
// writes a file whole before the old one goes), and a block at least.
qint64 RoomNeeded(const QStringList& dirs, const QStringList& names) {
    qint64 largest = 4096;
    for (const QString& dir : dirs)
        for (const QString& name : names)
            largest = std::max(largest, QFileInfo(FindFileNoCase(dir, name)).size());
    return std::min(largest, qint64(IniFile::MaxFileBytes));
}

// Why dir cannot take a new file of size bytes and rename it; empty when it can. The bytes are
// written, for a full disk still lets an empty file be made and renamed, and their room made
// sure of: reserved on the disk at once where the file system can, else by putting them on
// the disk (a sync, which would cost the start more than all the rest of the check).
// Leaves nothing behind.
QString WhyNotWritable(const QString& dir, qint64 size) {
    const QString probe = QDir(dir).filePath(SettingsName);
    TemporaryFile first(probe, 0600);
    if (!first.Open())
        return SystemReason(first.Error());
    static const char zeros[65536] = {};
    for (qint64 left = size; left > 0; left -= qint64(sizeof zeros)) {
        if (!first.WriteAll(zeros, std::size_t(std::min(left, qint64(sizeof zeros)))))
            return SystemReason(errno);
    }
    if (::fallocate(first.Descriptor(), 0, 0, size) != 0 &&
        (errno != EOPNOTSUPP || ::fdatasync(first.Descriptor()) != 0))
        return SystemReason(errno);
    TemporaryFile second(probe, 0600);
    if (!second.Open())
        return SystemReason(second.Error());
    return first.RenameOver(second.Path()) ? QString() : SystemReason(errno);
}

// Creates dir and its missing parents; the reason when it cannot, else empty.
QString MakePath(const QString& dir) {
    const QString clean = QDir::cleanPath(dir);
    if (QFileInfo(clean).isDir())
        return QString();
    // Parents are made first: for /a/b/c with only /a present, /a/b is created and then /a/b/c.
    // The recursion ends at the root, whose parent is itself.
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        if (const QString why = MakePath(parent); !why.isEmpty())
            return why;
    }
    // EEXIST may mean that another process has just made the folder or that something else bears
    // the name, so isDir decides.
    if (::mkdir(QFile::encodeName(clean).constData(), 0777) == 0 || errno == EEXIST)
        return QFileInfo(clean).isDir() ? QString() : NotRegularReason(QFile::encodeName(clean));
    return SystemReason(errno);
}

// $XDG_CONFIG_HOME/lunvex/ and $XDG_DATA_HOME/lunvex/, or their defaults under $HOME when unset
// or not absolute.
QString UserSettingsDir() {
    return LunvexDirIn(XdgConfigHome());
}

QString UserRecordDir() {
    return LunvexDirIn(XdgDataHome());
}

QString WhyNotPrepared(const QString& dir, qint64 size) {
    const QString why = MakePath(dir);
    return why.isEmpty() ? WhyNotWritable(dir, size) : why;
}

} // namespace

QString FilePlaces::SettingsPath() const {
    return FindFileNoCase(SettingsDir, SettingsName);
}

QString FilePlaces::RecordFile(const QString& name) const {
    return FindFileNoCase(RecordDir, name);
}

void FilePlaces::RemoveLeftovers(const QStringList& recordNames) const {
    ::RemoveLeftovers(SettingsDir, {SettingsName});
    ::RemoveLeftovers(RecordDir, recordNames);
    RemoveStaleHolds(RecordDir);
    // A save through a link writes beside the file it points at.
    QStringList files{SettingsPath()};
    for (const QString& name : recordNames)
        files << RecordFile(name);
    for (const QString& file : files) {
        const QByteArray path = QFile::encodeName(file);
        if (const QByteArray target = OwnLinkTarget(path); target != path) {
            const QFileInfo info(QFile::decodeName(target));
            ::RemoveLeftovers(info.absolutePath(), {info.fileName()});
        }
    }
}

FilePlaces ChooseFilePlaces(const QString& programDir, const QStringList& recordNames) {
    const QStringList names = QStringList{SettingsName} + recordNames;
    FilePlaces beside{programDir, programDir, true, {}};
    const QString besideWhy = WhyNotWritable(programDir, RoomNeeded({programDir}, names));
    if (besideWhy.isEmpty())
        return beside;
    const FilePlaces user{UserSettingsDir(), UserRecordDir(), false, {}};
    // The user's folders are filled from the program's folder.
    const qint64 room = RoomNeeded({programDir, user.SettingsDir, user.RecordDir}, names);
    const QString settingsWhy = WhyNotPrepared(user.SettingsDir, room);
    const QString recordWhy = WhyNotPrepared(user.RecordDir, room);
    if (!settingsWhy.isEmpty() || !recordWhy.isEmpty()) {
        beside.Unwritable = {programDir + QStringLiteral(": ") + besideWhy};
        for (const auto& [dir, why] :
             {std::pair{user.SettingsDir, settingsWhy}, std::pair{user.RecordDir, recordWhy}})
            beside.Unwritable << dir + QStringLiteral(": ") +
                                     (why.isEmpty()
                                          //: Of a folder the game can write to.
                                          ? QCoreApplication::translate("PlatformError", "writable")
                                          : why);
        return beside;
    }
    FillFrom(programDir, user.SettingsDir, SettingsName);
    for (const QString& name : recordNames)
        FillFrom(programDir, user.RecordDir, name);
    return user;
}
