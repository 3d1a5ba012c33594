#include "game/records/file_places.h"

#include "game/records/player_hold.h"
#include "platform/file_names.h"
#include "platform/temporary_file.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString SettingsName = QStringLiteral("Lunvex.ini");

QString LunvexDirIn(const QString& base) {
    return QDir::cleanPath(base + QStringLiteral("/lunvex")) + u'/';
}

// A copy of the file named name beside the program, unless dir already has one; a copy cut
// short never takes the file's name.
void FillFrom(const QString& programDir, const QString& dir, const QString& name) {
    if (QFileInfo::exists(FindFileNoCase(dir, name)))
        return;
    QFile source(FindFileNoCase(programDir, name));
    if (!QFileInfo(source.fileName()).isFile() || !source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    const QString target = dir + name;
    TemporaryFile copy(target, 0666);
    if (source.error() == QFileDevice::NoError && copy.Open() &&
        copy.WriteAll(bytes.constData(), std::size_t(bytes.size())))
        copy.Commit(QFile::encodeName(target));
}

// Whether a new file can be created in dir and renamed there; leaves nothing behind.
bool CanCreateAndRename(const QString& dir) {
    const QString probe = QDir(dir).filePath(SettingsName);
    TemporaryFile first(probe, 0600);
    TemporaryFile second(probe, 0600);
    return first.Open() && second.Open() && first.RenameOver(second.Path());
}

// $XDG_CONFIG_HOME/lunvex/ and $XDG_DATA_HOME/lunvex/, or their defaults under $HOME when unset
// or not absolute.
QString UserSettingsDir() {
    return LunvexDirIn(XdgConfigHome());
}

QString UserRecordDir() {
    return LunvexDirIn(XdgDataHome());
}

bool Prepared(const QString& dir) {
    return QDir().mkpath(dir) && CanCreateAndRename(dir);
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
    const FilePlaces beside{programDir, programDir, true};
    if (CanCreateAndRename(programDir))
        return beside;
    const FilePlaces user{UserSettingsDir(), UserRecordDir(), false};
    if (!Prepared(user.SettingsDir) || !Prepared(user.RecordDir))
        return beside;
    FillFrom(programDir, user.SettingsDir, SettingsName);
    for (const QString& name : recordNames)
        FillFrom(programDir, user.RecordDir, name);
    return user;
}
