// "How am I doing" from Your play: the player's judged hands and this run's credits.

#include "game/table/tfm_main.h"

#include "game/advice/tfm_how_am_i_doing.h"
#include "game/advice/tfm_your_play.h"

void TFM_Main::ShowHowAmIDoing() {
    const std::vector<HandLine> hands = PlayerHands();
    if (FM_HowAmIDoing == nullptr)
        FM_HowAmIDoing =
            new TFM_HowAmIDoing(FM_YourPlay != nullptr ? static_cast<QWidget*>(FM_YourPlay) : this);
    FM_HowAmIDoing->ShowHowAmIDoing(PlayerName, hands, Options, RunCredits);
    FM_HowAmIDoing->exec();
}
