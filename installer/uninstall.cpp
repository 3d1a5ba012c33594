/*
 * Works in three passes that share one RemovalReport: the menu items, then the files named in the
 * installed list, then the settings and the players' records. Uninstall drives them, while the
 * small tests above it decide which menu items point into the folder and which entries belong to
 * the players. The menu pass comes before the folder checks, so it takes effect even when those
 * return early. The installed list is edited in memory during the file pass and is deleted or
 * written back at the end, according to what the folder still holds.
 */
#include "installer/uninstall.h"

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

bool InFolder(const QString& path, const QString& folder) {
    const QString dir = QFileInfo(path).absolutePath();
    // The second test compares text alone, so it can match a folder that is no longer on disk; a
    // trailing separator or a "." makes no difference to it.
    return SameDirectory(dir, folder) || QDir::cleanPath(dir) == QDir::cleanPath(folder);
}

void RemoveMenuItems(const QString& folder, MenuConversation& menu, RemovalReport& report) {
    const QString group = QString::fromLatin1(GroupName);
    // Tested before the CreateGroup below, so that a removal does not make a menu folder that was
    // not there.
    if (!menu.IsOpen() || !menu.GroupExists(group))
        return;
    // The item commands that follow carry no group name, so the group is named first.
    menu.Execute(QStringLiteral("[CreateGroup(%1)]").arg(Quoted(group)));
    // The game's item runs the program; the help's opens the document.
    for (const auto& [item, file] : {std::pair{GameItem, 0}, std::pair{HelpItem, 1}}) {
        const QString name = QString::fromLatin1(item);
        const QStringList arguments = menu.ItemArguments(name);
        // The number paired with each item is the argument that must lie in the folder: the first
        // for the game, the second for the help. The size test guards the index, and an item
        // pointing into another folder is never sent for deletion.
        if (arguments.size() > file && InFolder(arguments[file], folder) &&
            menu.Execute(QStringLiteral("[DeleteItem(%1)]").arg(Quoted(name))))
            report.Removed.append(QStringLiteral("the menu item \"%1\"").arg(name));
    }
    // Counted after the deletions, so an item kept above, or one of someone else's, keeps the menu
    // folder.
    if (menu.ItemCount() == 0 &&
        menu.Execute(QStringLiteral("[DeleteGroup(%1)]").arg(Quoted(group))))
        report.Removed.append(QStringLiteral("the menu folder \"%1\"").arg(group));
}

// A failure becomes a line in the report and does not stop the files after it.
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
    for (const QString& record : {PlayerFileName, PlayRecordFileName}) {
        if (name.compare(record, Qt::CaseInsensitive) == 0 ||
            name.compare(RecordLockPath(record), Qt::CaseInsensitive) == 0)
            return true;
    }
    return name.startsWith(RejectedRecordPrefix, Qt::CaseInsensitive);
}

QStringList Entries(const QString& dir) {
    // Hidden and System bring in dot files and dangling links, which would otherwise make a folder
    // look empty when it is not.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// A folder a plain removal left: nothing in it but the game's settings and the players' files.
bool OnlyPlayersFiles(const QString& dir) {
    const QStringList entries = Entries(dir);
    // all_of is true of an empty list, so an empty folder has to be ruled out separately.
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return IsSettings(e) || IsPlayersFile(e);
    });
}

bool PlainFile(const QString& path) {
    const QFileInfo file(path);
    // isFile follows a link to its target, so links need the second test.
    return file.isFile() && !file.isSymLink();
}

} // namespace

RemovalReport Uninstall(const QString& folder, bool purge, const QString& startDir,
                        MenuConversation& menu) {
    RemovalReport report;
    RemoveMenuItems(folder, menu, report);

    // Paths below are made by plain joining, dir + name, so dir must end in a separator.
    const QString dir = WithSeparator(folder);
    if (SameDirectory(folder, startDir)) {
        report.LeftAlone =
            QStringLiteral("%1 is the folder lvsetup runs from").arg(QDir::cleanPath(folder));
        return report;
    }
    InstalledList installed = InstalledList::Read(dir);
    const bool before =
        !installed.Found() && FileExistsNoCase(dir, QString::fromLatin1(ProgramName));
    // Three things let the removal go on: an installed list, the program itself without a list,
    // or, for a purge only, a folder holding nothing but the players' files.
    if (!installed.Found() && !before && !(purge && OnlyPlayersFiles(dir))) {
        report.LeftAlone =
            QStringLiteral("%1 holds no Lunvex program").arg(QDir::cleanPath(folder));
        return report;
    }
    // An install made before the list existed is read as today, once: the installer's names.
    if (before) {
        for (const QString& name : CopiedFiles())
            installed.Add(dir, QFileInfo(FindFileNoCase(dir, name)).fileName());
    }

    // The loop runs over a copy because installed.Remove changes the list on the way.
    for (const InstalledFile& file : QList<InstalledFile>(installed.Files())) {
        // The settings are the player's once installed: they go with the records, below.
        if (IsSettings(file.Name))
            continue;
        const QString path = dir + file.Name;
        if (InstalledList::Unchanged(dir, file)) {
            RemoveFile(path, report);
            // exists() follows links and is false for a dangling one, hence the separate question.
            installed.Remove(file.Name);
        } else if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
            report.Kept.append(QStringLiteral("%1 (changed since lvsetup installed it)").arg(path));
            installed.Remove(file.Name);
        } else {
            installed.Remove(file.Name);
        }
    }
    // The settings first, then the records, each with its lock, then the rejected records.
    QStringList players;
    for (const QString& name :
         {QString::fromLatin1(SettingsName), PlayerFileName, PlayRecordFileName,
          RecordLockPath(PlayerFileName), RecordLockPath(PlayRecordFileName)}) {
        if (const QFileInfo file(FindFileNoCase(dir, name)); file.exists() || file.isSymLink())
            players << file.fileName();
    }
    // Adds what the fixed names cannot reach: rejected records, and spellings in another letter
    // case. The contains test keeps a file found above from being handled twice.
    for (const QString& entry : Entries(dir)) {
        if (IsPlayersFile(entry) && !players.contains(entry))
            players << entry;
    }
    for (const QString& entry : std::as_const(players)) {
        const QString path = dir + entry;
        // On a purge a folder or link bearing one of these names stays in place. Without a purge,
        // lock files stay too but are not mentioned in the report.
        if (purge && PlainFile(path))
            RemoveFile(path, report);
        else if (!purge && !entry.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive))
            report.Kept.append(path);
    }
    // The file loop skipped the settings, so their entry is dropped here; otherwise the list could
    // not become empty after a purge.
    if (purge)
        installed.Remove(QString::fromLatin1(SettingsName));

    // The list stays while anything of the game's does, so that a later --purge knows the
    // folder.
    const QString list = dir + QString::fromLatin1(InstalledListName);
    // Read from the disk again, so a record that could not be removed still counts as left.
    const QStringList left = Entries(dir);
    const bool gameLeft = std::any_of(left.begin(), left.end(), [](const QString& e) {
        return IsSettings(e) || IsPlayersFile(e);
    });
    if (!gameLeft && installed.Files().isEmpty()) {
        QFile::remove(list);
        // The list is itself an entry, so the folder is looked at only after the list has gone. A
        // stray notes.txt is enough to keep the folder.
        if (Entries(dir).isEmpty() && QDir().rmdir(folder))
            report.Removed.append(QDir::cleanPath(folder));
    } else {
        try {
            installed.Write(dir);
        } catch (const PlatformError& e) {
            report.Failed.append(e.Message);
        }
    }
    return report;
}

} // namespace lvsetup
