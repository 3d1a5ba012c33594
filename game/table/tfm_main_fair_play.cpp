// The F key and the statistics dialog's Fair play: the player's hands beside perfect play's
// shares.

#include "game/table/tfm_main.h"

#include "game/advice/tfm_fair_play.h"
#include "platform/input_block.h"
#include "platform/screen_placement.h"

void TFM_Main::ShowFairPlay() {
    if (PanelBlock->Blocked())
        return;
    // Read before the window is made, so that a history that cannot be read makes none.
    const std::vector<HandLine> hands = PlayerHands();
    if (FM_FairPlay == nullptr)
        FM_FairPlay = new TFM_FairPlay(this);
    FM_FairPlay->ShowFairPlay(PlayerName, hands, Options);
    PlaceBeside(FM_FairPlay, this);
    FM_FairPlay->exec();
}
