// The table window's creation: the settings, the random generator and the pictures.

#include "game/table/tfm_main.h"

#include "game/records/hand_history.h"
#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "platform/error_handler.h"
#include "platform/message_box.h"
#include "rules/random.h"

void TFM_Main::FormCreate(const QString& programDir) {
    InitFailed = true;
    ProgramDir = programDir;
    const QStringList recordFiles{PlayerFileName, PlayRecordFileName, HandHistoryFileName};
    Places = ChooseFilePlaces(ProgramDir, recordFiles);
    Places.RemoveLeftovers(recordFiles);
    SettingsPath = Places.SettingsPath();
    // The boxes of the start show at the zoom the player dialog opens at.
    SetZoom(NormalZoom());
    RunGuarded(this, [this] {
        if (!LoadSettings(SettingsPath))
            return;
        SetZoom(NormalZoom());
        InstallLanguage();
        SeedRandom();
        if (!LoadTableDisplay())
            return;
        ClearHolds();
        InitFailed = false;
    });
    if (InitFailed)
        ShowMessage(this, MessageKind::Information, tr("Information"),
                    tr("Cannot initialize Lunvex."));
}
