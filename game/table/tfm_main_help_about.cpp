// The Help and Info buttons of the table window.

#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/table/tfm_main.h"
#include "platform/file_names.h"

#include <QLabel>
#include <QPushButton>

void TFM_Main::ConnectHelpAndAbout() {
    ConnectHandler(BT_Help, &TFM_Main::BT_HelpClick);
    ConnectHandler(BT_Info, &TFM_Main::BT_InfoClick);
}

void TFM_Main::BT_HelpClick(QObject*) {
    // A language with no help file leaves HelpFile as it was, so an earlier document can still
    // open.
    if (const QString file = HelpFileName(Language); !file.isEmpty())
        HelpFile = file;
    if (HelpFile.isEmpty())
        return;
    // Made on first use as a child of the table, then reused.
    if (FM_Help == nullptr)
        FM_Help = new HelpWindow(this);
    FM_Help->ShowTopic(FindFileNoCase(ProgramDir, HelpFile), QStringLiteral("top_contents"));
}

void TFM_Main::BT_InfoClick(QObject*) {
    StartPerfectPlayReturn();
    if (FM_About == nullptr)
        FM_About = new TFM_About(this);
    // The text is set at each opening because the window is kept between openings.
    FM_About->LAB_Return->setText(PerfectPlayText());
    FM_About->exec();
}
