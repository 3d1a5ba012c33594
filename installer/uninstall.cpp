/*
 * Takes an installation out of a folder and reports what went, what stayed and what failed.
 * Uninstall reads the folder's list, clears the menu, removes the listed files that are unchanged,
 * deals with the player's files, and last deletes or rewrites the list. Names are struck off the
 * list in memory as they are handled, and what remains there, together with what is still on disk,
 * decides whether the list and the folder may go. The list is therefore settled after all other
 * files.
 */
#include "installer/uninstall.h"

#include "game/records/hand_history.h"
#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "game/records/record_lock.h"
#include "game/records/rejected_record.h"
#include "installer/directories.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/installed_list.h"
#include "installer/menu_conversation.h"
#include "platform/file_names.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lvsetup {

namespace {

// Looks at the directory that holds path, not at those above it: /opt/game/sub/x is not in
// /opt/game. The cleaned paths are compared as text, so a trailing separator or a folder that no
// longer exists does not matter.
bool InFolder(const QString& path, const QString& folder) {
    const QString dir = QFileInfo(path).absolutePath();
    return SameDirectory(dir, folder) || QDir::cleanPath(dir) == QDir::cleanPath(folder);
}

void RemoveMenuItems(const QString& folder, MenuConversation& menu, RemovalReport& report) {
    const QString group = QString::fromLatin1(GroupName);
    if (!menu.IsOpen() || !menu.GroupExists(group))
        return;
    // Opens the group, which ItemArguments, DeleteItem and ItemCount then refer to. The check
    // above keeps this command from making a group that was not there.
    menu.Execute(QStringLiteral("[CreateGroup(%1)]").arg(Quoted(group)));
    for (const char* item : {GameItem, HelpItem}) {
        const QString name = QString::fromLatin1(item);
        const QStringList arguments = menu.ItemArguments(name);
        // The game's item runs its program, the help's the game or a viewer with its page.
        const bool here = std::any_of(arguments.begin(), arguments.end(), [&](const QString& a) {
            // An item that runs from another folder belongs to another installation and stays.
            // Relative arguments are passed over, since they would be resolved against the current
            // directory and could match by chance.
            return QDir::isAbsolutePath(a) && InFolder(a, folder);
        });
        if (here && menu.Execute(QStringLiteral("[DeleteItem(%1)]").arg(Quoted(name))))
            report.Removed.append(QStringLiteral("the menu item \"%1\"").arg(name));
    }
    // Counts all items in the group, so one from another installation keeps the menu folder.
    if (menu.ItemCount() == 0 &&
        menu.Execute(QStringLiteral("[DeleteGroup(%1)]").arg(Quoted(group))))
        report.Removed.append(QStringLiteral("the menu folder \"%1\"").arg(group));
}

void RemoveFile(const QString& path, RemovalReport& report) {
    QFile file(path);
    if (file.remove())
        report.Removed.append(path);
    else
        report.Failed.append(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

bool IsSettings(const QString& name) {
    return name.compare(QLatin1String(SettingsName), Qt::CaseInsensitive) == 0;
}

// The players' files the game keeps beside its settings: the records, their locks, and the
// records it rejected.
bool IsPlayersFile(const QString& name) {
    for (const QString& record : {PlayerFileName, PlayRecordFileName, HandHistoryFileName}) {
        if (name.compare(record, Qt::CaseInsensitive) == 0 ||
            name.compare(RecordLockPath(record), Qt::CaseInsensitive) == 0)
            return true;
    }
    return name.startsWith(RejectedRecordPrefix, Qt::CaseInsensitive) ||
           name.startsWith(RejectedHistoryPrefix, Qt::CaseInsensitive);
}

QStringList Entries(const QString& dir) {
    // Hidden brings in names that start with a dot, and System such entries as broken links, so an
    // empty result means a folder that is really empty.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// isFile() follows links, so a link to a file has to be ruled out separately.
bool PlainFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink();
}

} // namespace

RemovalReport Uninstall(const QString& folder, bool purge, const QString& startDir,
                        MenuConversation& menu) {
    RemovalReport report;
    const QString dir = WithSeparator(folder);
    const bool fromStart = SameDirectory(folder, startDir);
    // A list that cannot be believed stops the removal before anything is touched.
    InstalledList installed;
    // The start folder's list is not read, so a damaged one there does not stop the menu from
    // being cleared.
    if (!fromStart) {
        try {
            installed = InstalledList::Read(dir);
        } catch (const PlatformError& e) {
            report.Refused = e.Message;
            return report;
        }
    }
    RemoveMenuItems(folder, menu, report);
    if (fromStart) {
        report.LeftAlone =
            QStringLiteral("%1 is the folder lvsetup runs from").arg(QDir::cleanPath(folder));
        return report;
    }
    // Without its list nothing proves a file the installer's, whatever its name.
    if (!installed.Found()) {
        for (const QString& name : CopiedFiles())
            if (const QFileInfo file(FindFileNoCase(dir, name)); file.exists() || file.isSymLink())
                report.Kept.append(
                    QStringLiteral("%1 (no %2 shows that lvsetup installed it)")
                        .arg(file.filePath(), QString::fromLatin1(InstalledListName)));
        report.LeftAlone = QStringLiteral("%1 holds no list of files installed by lvsetup")
                               .arg(QDir::cleanPath(folder));
        return report;
    }
    // The list names a file once for each way it may have been installed.
    QStringList names;
    for (const InstalledFile& file : installed.Files())
        if (!names.contains(file.Name, Qt::CaseInsensitive))
            names << file.Name;
    for (const QString& name : std::as_const(names)) {
        // The settings are the player's once installed: they go with the records, below.
        if (IsSettings(name))
            continue;
        const QString path = dir + name;
        if (installed.Unchanged(dir, name))
            RemoveFile(path, report);
        else if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            report.Kept.append(QStringLiteral("%1 (changed since lvsetup installed it)").arg(path));
        // A name leaves the list also when its file was kept as changed or was already gone. A
        // settings entry, skipped above, stays on it and keeps Files() from being empty below
        // unless there is a purge.
        installed.Remove(name);
    }
    // The settings first, then the records, each with its lock, then the rejected records.
    QStringList players;
    for (const QString& name :
         {QString::fromLatin1(SettingsName), PlayerFileName, PlayRecordFileName,
          HandHistoryFileName, RecordLockPath(PlayerFileName), RecordLockPath(PlayRecordFileName),
          RecordLockPath(HandHistoryFileName)}) {
        // Takes the name as it is spelled on disk. The loop below compares exactly, so it adds the
        // rejected records and any second file that differs only in letter case.
        if (const QFileInfo file(FindFileNoCase(dir, name)); file.exists() || file.isSymLink())
            players << file.fileName();
    }
    for (const QString& entry : Entries(dir)) {
        if (IsPlayersFile(entry) && !players.contains(entry))
            players << entry;
    }
    for (const QString& entry : std::as_const(players)) {
        const QString path = dir + entry;
        // Without a purge the locks stay in the folder too, but the report names only the other
        // files.
        if (purge && PlainFile(path))
            RemoveFile(path, report);
        else if (!purge && !entry.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive))
            report.Kept.append(path);
    }
    if (purge)
        installed.Remove(QString::fromLatin1(SettingsName));

    // The list stays while anything of the game's does, so that a later --purge knows the
    // folder.
    const QString list = dir + QString::fromLatin1(InstalledListName);
    // Read from the disk after the removals, so a player's file that could not be removed still
    // counts and keeps the list.
    const QStringList left = Entries(dir);
    const bool gameLeft = std::any_of(left.begin(), left.end(), [](const QString& e) {
        return IsSettings(e) || IsPlayersFile(e);
    });
    if (!gameLeft && installed.Files().isEmpty()) {
        QFile::remove(list);
        // The folder is read again because the list itself was in it until now. Any foreign file
        // left there keeps the folder.
        if (Entries(dir).isEmpty() && QDir().rmdir(folder))
            report.Removed.append(QDir::cleanPath(folder));
    } else {
        try {
            // Passes the mark on as it was read; the default would turn the list of an unfinished
            // install into a finished one.
            installed.Write(dir, installed.Finished());
        } catch (const PlatformError& e) {
            report.Failed.append(e.Message);
        }
    }
    return report;
}

} // namespace lvsetup
