#include "game/records/file_places.h"

#include <QCoreApplication>

#include "game/records/player_hold.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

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
    RegularFile source(QFile::encodeName(FindFileNoCase(programDir, name)), O_RDONLY);
    QByteArray bytes;
    if (!source.Open() || !source.ReadAll(bytes, IniFile::MaxFileBytes))
        return;
    const QString target = dir + name;
    TemporaryFile copy(target, 0666);
    if (copy.Open() && copy.WriteAll(bytes.constData(), std::size_t(bytes.size())))
        copy.Commit(QFile::encodeName(target));
}

// Why a new file cannot be created in dir and renamed there; empty when it can. Leaves
// nothing behind.
QString WhyNotWritable(const QString& dir) {
    const QString probe = QDir(dir).filePath(SettingsName);
    TemporaryFile first(probe, 0600);
    if (!first.Open())
        return SystemReason(first.Error());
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
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        if (const QString why = MakePath(parent); !why.isEmpty())
            return why;
    }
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

QString WhyNotPrepared(const QString& dir) {
    const QString why = MakePath(dir);
    return why.isEmpty() ? WhyNotWritable(dir) : why;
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
}

FilePlaces ChooseFilePlaces(const QString& programDir, const QStringList& recordNames) {
    FilePlaces beside{programDir, programDir, true, {}};
    const QString besideWhy = WhyNotWritable(programDir);
    if (besideWhy.isEmpty())
        return beside;
    const FilePlaces user{UserSettingsDir(), UserRecordDir(), false, {}};
    const QString settingsWhy = WhyNotPrepared(user.SettingsDir);
    const QString recordWhy = WhyNotPrepared(user.RecordDir);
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
