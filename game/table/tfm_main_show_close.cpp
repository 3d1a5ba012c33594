// The table window's first showing and its close: the player dialog, the player's record in
// and out, the settings written back, and the system's ways of ending the program.

#include "game/table/tfm_main.h"

#include "game/dialogs/tfm_player.h"
#include "game/dialogs/upper_case_edit.h"
#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "platform/error_handler.h"
#include "platform/file_names.h"
#include "platform/screen_placement.h"
#include "platform/termination_signal.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace {

// The files kept per player: the player records and the judged holds.
QString RecordFile(const QString& programDir, const QString& name) {
    return FindFileNoCase(programDir, name);
}

const QString PlayerFileName = QStringLiteral("Player.ini");

} // namespace

void TFM_Main::FirstShow() {
    // The close of a signal or logout during the player dialog waits until the table is up.
    ++HandlersRunning;
    RunGuarded(this, [this] { FormShow(); });
    --HandlersRunning;
    show();
    if (!InitFailed)
        StartPerfectPlayReturn();
    if (ClosePending) {
        ClosePending = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TFM_Main::FormShow() {
    if (InitFailed)
        return;
    QPoint place = pos();
    if (StartTop >= 0)
        place.setY(StartTop);
    if (StartLeft >= 0)
        place.setX(StartLeft);
    // A position saved on a monitor that is gone would put the table out of sight.
    if (FrameOnSomeScreen(QRect(place, frameGeometry().size())))
        move(place);

    for (int n = 1; n <= 3; ++n)
        FM_Player->OptionBoxes[n]->setChecked(Options[n]);
    FM_Player->ED_Player->setText(PlayerName);
    FM_Player->exec();
    PlayerName = FM_Player->ED_Player->text().left(32);
    for (int n = 1; n <= 3; ++n)
        Options[n] = FM_Player->OptionBoxes[n]->isChecked();

    PlayerStats stats{};
    RecordReadable = RunGuarded(this, [&] {
        LoadPlayerRecord(RecordFile(ProgramDir, PlayerFileName), PlayerName, ComboTable, stats);
    });
    if (!RecordReadable)
        ResetPlayerRecord(ComboTable, stats);
    YourPlayReadable = RunGuarded(this, [&] {
        YourPlay = LoadPlayRecord(RecordFile(ProgramDir, PlayRecordFileName), PlayerName);
    });
    TransferStats(true, stats);
    setWindowTitle(QStringLiteral("Lunvex - ") + PlayerName);
    SetupGame();
}

void TFM_Main::FormClose() {
    if (InitFailed)
        return;
    SaveSettings(SettingsPath);
    if (RecordReadable) {
        PlayerStats stats{};
        TransferStats(false, stats);
        SavePlayerRecord(RecordFile(ProgramDir, PlayerFileName), PlayerName, ComboTable, stats);
    }
    if (YourPlayReadable && YourPlayChanged)
        SavePlayRecord(RecordFile(ProgramDir, PlayRecordFileName), PlayerName, YourPlay);
}

void TFM_Main::TransferStats(bool Load, PlayerStats& Stats) {
    std::int32_t* fields[] = {&HighScore, &TotalHands, &CreditsSpent, &Credits};
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        if (Load)
            *fields[i] = Stats[i];
        else
            Stats[i] = *fields[i];
    }
}

void TFM_Main::WatchShutdown() {
    new TerminationSignal([this] { CloseForShutdown(); }, this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { CloseForShutdown(); });
    // Quitting without the table's close (the session manager's end) still saves.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            RunGuarded(this, [this] { FormClose(); });
    });
}

void TFM_Main::CloseForShutdown() {
    // A dialog open over the table closes as its own close command would: the player dialog
    // keeps the name shown, a question is answered Cancel. The table's close then waits for
    // the handler that opened it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isModal() && window->isVisible())
            window->close();
    }
    close();
}
