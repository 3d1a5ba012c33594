// The history of hands: a line for each hand as it ends, its judged figures, and the player's
// hands of every run for the windows that show them.

#include "game/table/tfm_main.h"

#include "game/records/hand_history.h"
#include "game/records/player_record.h"

#include <QDateTime>

void TFM_Main::EndHandLine() {
    HandLine line;
    line.Time = QDateTime::currentSecsSinceEpoch();
    line.Player = PlayerSection(PlayerName).toStdString();
    line.Options = Options;
    line.Stake = Stake;
    line.StakesPaid = DealCount == 3 ? 2 : 1;
    line.Final = static_cast<HandClass>(ComboIndex);
    line.Paid = Win;
    line.Judged = std::exchange(ReckonedHand, std::nullopt);
    RunHands.push_back(line);
    RunCredits.push_back(Credits + Win);
    if (!line.Judged)
        OpenHandLine = RunHands.size() - 1;
}

void TFM_Main::HandReckoned(const HandReckoning& hand, std::optional<std::size_t> line) {
    PlayTotals totals;
    hand.AddTo(totals);
    std::optional<HandJudged> judged;
    if (totals.Staked > 0)
        judged = HandJudged{totals.PlayedReturn, totals.BestReturn, totals.BestStaked};
    if (line)
        RunHands[*line].Judged = judged;
    else
        ReckonedHand = judged;
}

std::vector<HandLine> TFM_Main::PlayerHands() const {
    std::vector<HandLine> hands;
    if (!PlayingElsewhere)
        hands = HandsOf(ReadHandHistory(Places.RecordFile(HandHistoryFileName)),
                        PlayerSection(PlayerName).toStdString());
    hands.insert(hands.end(), RunHands.begin(), RunHands.end());
    return hands;
}
