// "How am I doing" from Your play: the player's judged hands and this run's credits.

#include "game/table/tfm_main.h"

#include "game/advice/tfm_how_am_i_doing.h"

void TFM_Main::ShowHowAmIDoing() {
    const std::vector<HandLine> hands = PlayerHands();
    if (FM_HowAmIDoing == nullptr)
        FM_HowAmIDoing = new TFM_HowAmIDoing(this);
    FM_HowAmIDoing->ShowHowAmIDoing(PlayerName, hands, Options, RunCredits);
    FM_HowAmIDoing->exec();
}
