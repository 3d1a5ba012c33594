#include "game/table/tfm_main.h"

#include "game/display/digit_pattern.h"
#include "rules/hand_money.h"
#include "rules/money_limits.h"

#include <QPushButton>

void TFM_Main::BT_YesClick(QObject*) {
    ResetDeck(UsedCards);
    KeepFlags.fill(false);
    Cards.fill(CardBack);
    DrawCards(KeepFlags, Cards);
    for (CardCode& card : Cards)
        card = DealRandomCard(UsedCards, DeckSize);
    KeepFlags = {false, true, true, true, true};
    DrawCards(KeepFlags, Cards);
    ShowLedPair(QStringLiteral("TRY TO BEAT"), QStringLiteral("COMPUTER"));
    ShowLedLine(QStringLiteral("PICK A CARD"), 2);
    State = tsPickCard;
    UpdateButtons();
}

void TFM_Main::PickCard(int index) {
    ToggleHold(index);
    HoldButtons[index]->repaint();
    KeepFlags = {true, false, false, false, false};
    DrawCards(KeepFlags, Cards);
    const PickResult pick = ComparePick(Cards[0], Cards[index]);
    if (pick == PickResult::Lower) {
        ShowLedPair(QStringLiteral("COMPUTER"), QStringLiteral("BEATS YOU"));
        ShowLedLine(QStringLiteral("YOU LOSE"), 2);
        ResetHand();
        EndHand();
        ClearHolds();
        UpdateButtons();
        return;
    }
    const bool doubled = pick == PickResult::Higher;
    if (doubled)
        Win *= 2;
    ShowLedPair(doubled ? QStringLiteral("YOU'VE DOUBLED") : QStringLiteral("EQUAL!"),
                QStringLiteral("WIN $") + DigitPattern(Win, 6));
    ShowDoubleOffer(QStringLiteral("DOUBLE AGAIN?"));
    State = tsDoubleOffer;
    ClearHolds();
    UpdateButtons();
}

void TFM_Main::ShowDoubleOffer(const QString& offer) {
    ShowLedLine(CanDoubleWin(Credits, Win) ? offer : QStringLiteral("MAX WIN REACHED"), 2);
}
