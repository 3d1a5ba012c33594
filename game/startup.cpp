// The table window's creation, showing, closing and destruction.

#include "tfm_main.h"

#include <QCoreApplication>

void TFM_Main::FormCreate() {
    InitFailed = true;
    ProgramDir = QCoreApplication::applicationDirPath() + u'/';
    if (!LoadTableDisplay())
        return;
    ClearHolds();
    InitFailed = false;
}
