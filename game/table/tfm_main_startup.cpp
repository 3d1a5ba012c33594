// The table window's creation: the settings, the random generator and the pictures.

#include "game/table/tfm_main.h"

#include "platform/error_handler.h"
#include "platform/file_names.h"
#include "platform/message_box.h"
#include "rules/random.h"

void TFM_Main::FormCreate(const QString& programDir) {
    InitFailed = true;
    ProgramDir = programDir;
    SettingsPath = FindFileNoCase(ProgramDir, QStringLiteral("Lunvex.ini"));
    RunGuarded(this, [this] {
        if (!LoadSettings(SettingsPath))
            return;
        SeedRandom();
        if (!LoadTableDisplay())
            return;
        ClearHolds();
        InitFailed = false;
    });
    if (InitFailed)
        ShowMessage(this, MessageKind::Information, QStringLiteral("Information"),
                    QStringLiteral("Cannot initialize Lunvex."));
}
