#include "installer/install_window.h"

#include "game/records/file_places.h"
#include "installer/copy_one_file.h"
#include "installer/directories.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/installed_list.h"
#include "installer/menu_conversation.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/temporary_file.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace lvsetup {

void TFM_Main::BT_InstallClick() {
    const QString typed = TypedFolder(ED_DestDir->text());
    if (CBX_Copy->isChecked() && typed.isEmpty()) {
        ShowMessage(this, MessageKind::Warning, tr("Warning"),
                    tr("Please enter a destination directory."));
        ED_DestDir->setFocus();
        return;
    }
    SourceDir = WithSeparator(StartDir);
    DestDir = WithSeparator(CBX_Copy->isChecked() ? typed : StartDir);
    if (SameDirectory(SourceDir, DestDir))
        CBX_Copy->setChecked(false);
    InstalledList installed;
    if (CBX_Copy->isChecked()) {
        // A list that cannot be believed stops the install before anything is touched.
        if (QFileInfo(DestDir).isDir())
            installed = InstalledList::Read(DestDir);
        ForceDirectories(DestDir);
        // What a copy killed last time left behind, under any name the installer copies.
        RemoveLeftovers(DestDir, CopiedFiles());
        QStringList names = InstallList(LanguageIndex());
        if (const QString icon = QString::fromLatin1(IconName); FileExistsNoCase(SourceDir, icon))
            names << icon;
        names << TranslationFiles(SourceDir);
        const QStringList foreign = NotInstalledHere(installed, names);
        if (!foreign.isEmpty() &&
            ShowMessage(this, MessageKind::Confirmation, tr("Confirm"),
                        tr("lvsetup did not install these files in %1, or they have changed "
                           "since:\n%2\nReplace them with the game's own?")
                            .arg(QDir::toNativeSeparators(DestDir), foreign.join(u'\n')),
                        MessageButtons::YesNo, MessageResult::No) != MessageResult::Yes)
            return;
        // Each file as it is about to be copied, with what it replaces: the list knows them
        // all before the first copy starts, however far the copy gets.
        QStringList targets;
        for (const QString& name : std::as_const(names)) {
            const QString there = FindFileNoCase(DestDir, name);
            const QFileInfo info(there);
            const bool present = info.exists() || info.isSymLink();
            // An update keeps the player's settings.
            if (present && !foreign.contains(QDir::toNativeSeparators(there)) &&
                name.compare(QLatin1String(SettingsName), Qt::CaseInsensitive) == 0)
                continue;
            targets << (present ? there : DestDir + name);
            installed.Plan(FindFileNoCase(SourceDir, name), QFileInfo(targets.last()).fileName());
        }
        installed.Write(DestDir, false);
        // The list is saved however far the copy gets, so that what was copied stays known.
        try {
            for (const QString& dest : std::as_const(targets)) {
                const QString name = QFileInfo(dest).fileName();
                CopyOneFile(FindFileNoCase(SourceDir, name), dest);
                installed.Add(DestDir, name);
            }
        } catch (...) {
            // What was not copied keeps only the entry it still matches, if any.
            for (const QString& dest : std::as_const(targets)) {
                const QString name = QFileInfo(dest).fileName();
                if (installed.Unchanged(DestDir, name))
                    installed.Add(DestDir, name);
                else
                    installed.Remove(name);
            }
            installed.Write(DestDir);
            throw;
        }
    }
    // Played where it lies, the game may keep its settings in the user's folders; the
    // language goes where the game will read it.
    const QString settingsDir =
        CBX_Copy->isChecked() ? DestDir : ChooseFilePlaces(DestDir, {}).SettingsDir;
    const QString settings = FindFileNoCase(settingsDir, QString::fromLatin1(SettingsName));
    WriteHelpLanguage(settings);
    if (CBX_Copy->isChecked()) {
        if (installed.Lists(QString::fromLatin1(SettingsName)) || !installed.Found())
            installed.Add(DestDir, QFileInfo(settings).fileName());
        installed.Write(DestDir);
    }
    if (CBX_Group->isChecked())
        SendGroupCommands(*DDE_Progman, DestDir, LanguageIndex(), IconPath(), SourceDir);
    ShowCompleted();
}

QStringList TFM_Main::NotInstalledHere(const InstalledList& installed,
                                       const QStringList& names) const {
    QStringList foreign;
    for (const QString& name : names) {
        const QString dest = FindFileNoCase(DestDir, name);
        const QFileInfo there(dest);
        if (!there.exists() && !there.isSymLink())
            continue;
        const bool regular = there.isFile() && !there.isSymLink();
        const bool settings = name.compare(QLatin1String(SettingsName), Qt::CaseInsensitive) == 0;
        // The settings are the player's once an install has finished: kept, whatever they
        // hold now. Anything else is the installer's only as it installed it.
        if (regular && ((settings && installed.Finished() && installed.Lists(there.fileName())) ||
                        installed.Unchanged(DestDir, there.fileName())))
            continue;
        foreign << QDir::toNativeSeparators(dest);
    }
    return foreign;
}

QString TFM_Main::IconPath() const {
    const QString icon = QString::fromLatin1(IconName);
    return FileExistsNoCase(DestDir, icon) ? FindFileNoCase(DestDir, icon) : QString();
}

void TFM_Main::WriteHelpLanguage(const QString& settingsPath) {
    if (!QFileInfo(settingsPath).isFile())
        return;
    IniFile settings(settingsPath);
    settings.WriteString(QStringLiteral("Lunvex"), QStringLiteral("Language"),
                         LanguageCode(LanguageIndex()));
    settings.Commit();
}

} // namespace lvsetup
