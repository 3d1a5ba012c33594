#include "installer/install_window.h"

#include "game/records/file_places.h"
#include "installer/copy_one_file.h"
#include "installer/directories.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/menu_conversation.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/temporary_file.h"

#include <QCheckBox>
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
    if (CBX_Copy->isChecked()) {
        ForceDirectories(DestDir);
        // What a copy killed last time left behind, under any name the installer copies.
        RemoveLeftovers(DestDir, CopiedFiles());
        for (const QString& name : InstallList(LanguageIndex())) {
            // An existing file of the name in other letters is the one replaced.
            QString dest = FindFileNoCase(DestDir, name);
            const bool present = QFileInfo(dest).isFile();
            // An update keeps the player's settings.
            if (present && name.compare(QLatin1String(SettingsName), Qt::CaseInsensitive) == 0)
                continue;
            if (!present)
                dest = DestDir + name;
            CopyOneFile(FindFileNoCase(SourceDir, name), dest);
        }
        if (const QString icon = QString::fromLatin1(IconName); FileExistsNoCase(SourceDir, icon))
            CopyOneFile(FindFileNoCase(SourceDir, icon), FindFileNoCase(DestDir, icon));
    }
    // Played where it lies, the game may keep its settings in the user's folders; the
    // language goes where the game will read it.
    const QString settingsDir =
        CBX_Copy->isChecked() ? DestDir : ChooseFilePlaces(DestDir, {}).SettingsDir;
    WriteHelpLanguage(FindFileNoCase(settingsDir, QString::fromLatin1(SettingsName)));
    if (CBX_Group->isChecked())
        SendGroupCommands(*DDE_Progman, DestDir, LanguageIndex(), IconPath(), SourceDir);
    ShowCompleted();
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
