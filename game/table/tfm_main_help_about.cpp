// The Help and Info buttons of the table window.

#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/table/tfm_main.h"
#include "platform/file_names.h"
#include "platform/help_key.h"
#include "platform/input_block.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// A modal window other than the help is open: it blocks every window but those over it.
bool ModalWindowOpen(const QWidget* help) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [help](const QWidget* window) {
        return window != help && window->isVisible() && window->isModal();
    });
}

} // namespace

void TFM_Main::ConnectHelpAndAbout() {
    ConnectHandler(BT_Help, &TFM_Main::BT_HelpClick);
    ConnectHandler(BT_Info, &TFM_Main::BT_InfoClick);
    // The card pause holds F1 back with every other key of the table.
    new HelpKey(this, [this] {
        if (!PanelBlock->Blocked())
            BT_Help->click();
    });
}

void TFM_Main::BT_HelpClick(QObject*) {
    if (const QString file = HelpFileName(Language); !file.isEmpty())
        HelpFile = file;
    if (HelpFile.isEmpty())
        return;
    if (FM_Help == nullptr)
        FM_Help = new HelpWindow(this);
    // Asked for from a modal dialog, the help stands over it, modal in its turn, until closed.
    const bool overModal = ModalWindowOpen(FM_Help);
    if (FM_Help->isModal() != overModal) {
        FM_Help->hide();
        FM_Help->setWindowModality(overModal ? Qt::ApplicationModal : Qt::NonModal);
    }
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
