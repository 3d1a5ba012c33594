#pragma once
// The game program's windows at its start, created in the order the program creates them: the
// table first (its creation reads the settings and loads the bitmaps from programDir), then
// the player dialog it fills and shows. The table makes its other dialogs when first asked.

#include "game/dialogs/tfm_player.h"
#include "game/table/tfm_main.h"

#include <QString>

struct LunvexWindows {
    explicit LunvexWindows(const QString& programDir);

    // After a successful creation: watches for the system's shutdown, then shows the table
    // after its player dialog. False after a failed start, with nothing shown.
    bool Start();

    TFM_Main FM_Main;
    TFM_Player FM_Player;
};
