// The table window's Stats button: fills the statistics dialog with the live figures.

#include "game/dialogs/tfm_stats.h"
#include "game/table/tfm_main.h"

#include <QPushButton>

void TFM_Main::ConnectStatsButton() {
    ConnectHandler(BT_Stats, &TFM_Main::BT_StatsClick);
}

void TFM_Main::BT_StatsClick(QObject*) {
    // Earnings wrap as the old 32-bit arithmetic did, without signed overflow.
    const auto earnings = std::int32_t(std::uint32_t(Credits) - std::uint32_t(CreditsSpent));
    if (FM_Stats == nullptr)
        FM_Stats = new TFM_Stats(this);
    FM_Stats->FairPlayAsked = [this] { RunHandler([this] { ShowFairPlay(); }); };
    FM_Stats->ShowStats(PlayerName, ComboTable,
                        {HighScore, TotalHands, Credits, CreditsSpent, earnings});
    FM_Stats->exec();
}
