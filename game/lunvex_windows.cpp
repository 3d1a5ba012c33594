/*
 * Creates the table, links it to the player dialog and shows it only if its creation succeeded.
 */
#include "game/lunvex_windows.h"

LunvexWindows::LunvexWindows(const QString& programDir) {
    FM_Main.FormCreate(programDir);
    FM_Main.FM_Player = &FM_Player;
}

bool LunvexWindows::Start() {
    if (FM_Main.InitFailed)
        return false;
    FM_Main.WatchShutdown();
    FM_Main.FirstShow();
    return true;
}
