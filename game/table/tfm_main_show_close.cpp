// The table window's first showing and its close: the player dialog, the player's record in
// and out, the settings written back, and the system's ways of ending the program.

#include "game/table/tfm_main.h"

#include "game/dialogs/tfm_player.h"
#include "game/dialogs/upper_case_edit.h"
#include "game/records/hand_history.h"
#include "game/records/play_record.h"
#include "game/records/player_name.h"
#include "game/records/player_record.h"
#include "game/records/rejected_record.h"
#include "platform/error_handler.h"
#include "platform/message_box.h"
#include "platform/platform_error.h"
#include "platform/screen_placement.h"
#include "platform/termination_signal.h"
#include "platform/zoom_choice.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include <cstdio>

void TFM_Main::FirstShow() {
    // The close of a signal or logout during the player dialog waits until the table is up.
    ++HandlersRunning;
    RunGuarded(this, [this] { FormShow(); });
    --HandlersRunning;
    show();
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
    const bool seen = FrameOnSomeScreen(QRect(place, frameGeometry().size()));
    if (seen)
        move(place);
    // The zoom of the screen the table opens on; the zoomed table then kept within it, and in
    // its middle along a side no earlier run kept a place on it for.
    ChangeZoom(ZoomChoice);
    QRect centred = frameGeometry();
    centred.moveCenter(AvailableArea(*this, centred.center()).center());
    move(StartLeft < 0 || !seen ? centred.left() : x(),
         StartTop < 0 || !seen ? centred.top() : y());
    move(KeptOnScreen(frameGeometry()));

    for (int n = 1; n <= 3; ++n)
        FM_Player->OptionBoxes[n]->setChecked(Options[n]);
    FM_Player->ED_Player->setText(PlayerName);
    if (!Places.Unwritable.isEmpty())
        FM_Player->ShowSaveWarning(
            tr("Your play cannot be saved: %1.").arg(Places.Unwritable.join(u"; ")));
    FM_Player->CanPlay = [this](const QString& name) {
        return TakePlayerHold(name.left(PlayerNameLength));
    };
    FM_Player->ShowLanguages(Languages(), Language);
    FM_Player->LanguageChosen = [this](const QString& language) {
        RunHandler([this, language] { ChooseLanguage(language); });
    };
    FM_Player->exec();
    PlayerName = FM_Player->ED_Player->text().left(PlayerNameLength);
    for (int n = 1; n <= 3; ++n)
        Options[n] = FM_Player->OptionBoxes[n]->isChecked();

    PlayerStats stats{};
    RecordReadable = !PlayingElsewhere;
    if (PlayingElsewhere) {
        Tell(MessageKind::Information, tr("Information"),
             tr("%1 is playing in another game: this run's play will not be saved.")
                 .arg(PlayerName));
    } else {
        try {
            RejectedRecord =
                LoadPlayerRecord(Places.RecordFile(PlayerFileName), PlayerName, ComboTable, stats);
        } catch (const PlatformError& e) {
            RecordReadable = false;
            Tell(MessageKind::Error, QCoreApplication::applicationName(),
                 e.Message + tr(".\nThis run's play will not be saved."));
        }
    }
    if (!RecordReadable)
        ResetPlayerRecord(ComboTable, stats);
    YourPlayReadable = !PlayingElsewhere;
    if (YourPlayReadable) {
        try {
            YourPlay = LoadPlayRecord(Places.RecordFile(PlayRecordFileName), PlayerName);
        } catch (const PlatformError& e) {
            YourPlayReadable = false;
            Tell(MessageKind::Error, QCoreApplication::applicationName(),
                 e.Message + tr(".\nThis run's judged holds will not be saved."));
        }
    }
    TransferStats(true, stats);
    setWindowTitle(QStringLiteral("Lunvex - ") + PlayerName);
    SetupGame();
}

void TFM_Main::FormClose() {
    SettleHand(true);
    if (InitFailed)
        return;
    // Each file is saved on its own: one that fails keeps none of the others from being saved.
    // Their locks share one wait, so that the table is never held up longer than a second.
    const auto lockWaitEnd = FileLock::WaitEnd();
    QStringList failures;
    const auto save = [&failures](const std::function<void()>& step) {
        try {
            step();
        } catch (const PlatformError& e) {
            failures << e.Message;
        } catch (const std::exception& e) {
            failures << QString::fromUtf8(e.what());
        }
    };
    bool settingsSaved = false;
    save([this, &settingsSaved] { settingsSaved = SaveSettings(SettingsPath); });
    if (RecordReadable) {
        save([this, lockWaitEnd] {
            // What a damaged record held is kept before the save writes over it.
            if (!RejectedRecord.empty()) {
                KeepRejectedRecord(Places.RecordDir, RejectedRecord);
                RejectedRecord.clear();
            }
            PlayerStats stats{};
            TransferStats(false, stats);
            SavePlayerRecord(Places.RecordFile(PlayerFileName), PlayerName, ComboTable, stats,
                             lockWaitEnd);
        });
    }
    if (YourPlayReadable && YourPlayChanged)
        save([this, lockWaitEnd] {
            SavePlayRecord(Places.RecordFile(PlayRecordFileName), PlayerName, YourPlay,
                           lockWaitEnd);
        });
    if (!PlayingElsewhere)
        save([this, lockWaitEnd] {
            SaveHandHistory(Places.RecordFile(HandHistoryFileName), Places.RecordDir, RunHands,
                            lockWaitEnd);
            RunHands.clear();
        });
    // A file that could not be read at the start is not saved either: only a run whose every
    // file was read and saved ends as a success.
    SaveFailed = !failures.isEmpty() || !settingsSaved || !RecordReadable || !YourPlayReadable;
    if (!failures.isEmpty())
        throw PlatformError(tr("Not everything could be saved:\n%1.\nFolders tried: %2")
                                .arg(failures.join(QStringLiteral(".\n")), FoldersTried()));
}

QString TFM_Main::FoldersTried() const {
    if (!Places.Unwritable.isEmpty())
        return Places.Unwritable.join(u"; ");
    QStringList dirs{ProgramDir};
    for (const QString& dir : {Places.SettingsDir, Places.RecordDir})
        if (!dirs.contains(dir))
            dirs << dir;
    return dirs.join(u", ");
}

bool TFM_Main::TakePlayerHold(const QString& name) {
    PlayingElsewhere = Hold.Take(Places.RecordDir, name) == PlayerHold::Outcome::HeldElsewhere;
    // Someone leaving is not kept in the dialog; the run then saves no record.
    return !PlayingElsewhere || ShuttingDown;
}

bool TFM_Main::CloseSaved() {
    if (!ShuttingDown) {
        if (RunGuarded(this, [this] { FormClose(); }))
            return true;
        // The failure was shown: the player may mend it and quit again, or leave now.
        const bool leave =
            !ShuttingDown && ShowMessage(this, MessageKind::Confirmation, tr("Confirm"),
                                         tr("Quit Lunvex without saving?"), MessageButtons::YesNo,
                                         MessageResult::No) == MessageResult::Yes;
        // A shutdown that came while a box was open has answered it: the close goes on.
        if (!ShuttingDown)
            return leave;
    }
    // Nobody is there to answer: what fails goes to standard error, and the close goes on.
    try {
        FormClose();
    } catch (const std::exception& e) {
        Tell(MessageKind::Error, QCoreApplication::applicationName(), QString::fromUtf8(e.what()));
    }
    return true;
}

void TFM_Main::Tell(MessageKind kind, const QString& caption, const QString& text) {
    if (!ShuttingDown) {
        ShowMessage(this, kind, caption, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QString(text).replace(u'\n', u' ')));
    std::fflush(stderr);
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
        if (!isVisible())
            return;
        ShuttingDown = true;
        CloseSaved();
        Hold.Release();
    });
}

void TFM_Main::CloseForShutdown() {
    if (!ShuttingDown) {
        ShuttingDown = true;
        if (ShutdownStarted)
            ShutdownStarted();
    }
    // A dialog open over the table closes as its own close command would: the player dialog
    // keeps the name shown, a question is answered its safe way (as if closed; a box without
    // an escape button would refuse a close). The table's close then waits for the handler
    // that opened it. A name the files cannot store is no reason to stay open: it goes, as an
    // empty name does.
    if (FM_Player != nullptr && !UnstorableCharacter(FM_Player->ED_Player->text()).isEmpty())
        FM_Player->ED_Player->clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isModal() || !window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }
    close();
}
