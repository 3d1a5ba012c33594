#include "installer/install_window.h"

#include "installer/copy_one_file.h"
#include "installer/directories.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/menu_conversation.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

namespace lvsetup {

void TFM_Main::BT_InstallClick() {
    WriteHelpLanguage(FindFileNoCase(StartDir, QString::fromLatin1(SettingsName)));
    SourceDir = WithSeparator(StartDir);
    DestDir =
        WithSeparator(CBX_Copy->isChecked() ? AbsoluteDestination(ED_DestDir->text()) : StartDir);
    if (SameDirectory(SourceDir, DestDir))
        CBX_Copy->setChecked(false);
    if (CBX_Copy->isChecked()) {
        ForceDirectories(DestDir);
        for (const QString& name : InstallList(LanguageIndex())) {
            // An existing file of the name in other letters is the one replaced.
            QString dest = FindFileNoCase(DestDir, name);
            if (!QFileInfo(dest).isFile())
                dest = DestDir + name;
            CopyOneFile(FindFileNoCase(SourceDir, name), dest);
        }
    }
    if (CBX_Group->isChecked())
        SendGroupCommands(*DDE_Progman, DestDir, LanguageIndex());
    ShowCompleted();
}

void TFM_Main::WriteHelpLanguage(const QString& settingsPath) {
    if (!QFileInfo(settingsPath).isFile() || LanguageIndex() != Italian)
        return;
    IniFile settings(settingsPath);
    settings.WriteString(QStringLiteral("Lunvex"), QStringLiteral("Language"),
                         QStringLiteral("ITA"));
    settings.Commit();
}

} // namespace lvsetup
