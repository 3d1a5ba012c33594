#include "installer/uninstall.h"

#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "game/records/record_lock.h"
#include "installer/directories.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/menu_conversation.h"
#include "platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lvsetup {

namespace {

bool InFolder(const QString& path, const QString& folder) {
    const QString dir = QFileInfo(path).absolutePath();
    return SameDirectory(dir, folder) || QDir::cleanPath(dir) == QDir::cleanPath(folder);
}

void RemoveMenuItems(const QString& folder, MenuConversation& menu, RemovalReport& report) {
    const QString group = QString::fromLatin1(GroupName);
    if (!menu.IsOpen() || !menu.GroupExists(group))
        return;
    menu.Execute(QStringLiteral("[CreateGroup(%1)]").arg(Quoted(group)));
    // The game's item runs the program; the help's opens the document.
    for (const auto& [item, file] : {std::pair{GameItem, 0}, std::pair{HelpItem, 1}}) {
        const QString name = QString::fromLatin1(item);
        const QStringList arguments = menu.ItemArguments(name);
        if (arguments.size() > file && InFolder(arguments[file], folder) &&
            menu.Execute(QStringLiteral("[DeleteItem(%1)]").arg(Quoted(name))))
            report.Removed.append(QStringLiteral("the menu item \"%1\"").arg(name));
    }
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

} // namespace

RemovalReport Uninstall(const QString& folder, bool purge, const QString& startDir,
                        MenuConversation& menu) {
    RemovalReport report;
    RemoveMenuItems(folder, menu, report);

    const QString dir = WithSeparator(folder);
    if (SameDirectory(folder, startDir)) {
        report.LeftAlone =
            QStringLiteral("%1 is the folder lvsetup runs from").arg(QDir::cleanPath(folder));
        return report;
    }
    if (!FileExistsNoCase(dir, QString::fromLatin1(ProgramName))) {
        report.LeftAlone =
            QStringLiteral("%1 holds no Lunvex program").arg(QDir::cleanPath(folder));
        return report;
    }

    const QString settings = QString::fromLatin1(SettingsName);
    QStringList names = CopiedFiles();
    names.removeIf(
        [&](const QString& name) { return !name.compare(settings, Qt::CaseInsensitive); });
    const QStringList players = {settings, PlayerFileName, PlayRecordFileName};
    if (purge) {
        names += players;
        names += {RecordLockPath(PlayerFileName), RecordLockPath(PlayRecordFileName)};
    }
    for (const QString& name : std::as_const(names)) {
        const QFileInfo file(FindFileNoCase(dir, name));
        if (file.isFile() && !file.isSymLink())
            RemoveFile(file.filePath(), report);
    }
    if (!purge) {
        for (const QString& name : players) {
            if (FileExistsNoCase(dir, name))
                report.Kept.append(FindFileNoCase(dir, name));
        }
    }
    if (QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                             QDir::NoDotAndDotDot) &&
        QDir().rmdir(folder))
        report.Removed.append(QDir::cleanPath(folder));
    return report;
}

} // namespace lvsetup
