#include "game/table/tfm_main.h"

#include "game/display/digit_pattern.h"
#include "platform/message_box.h"
#include "rules/hand_money.h"
#include "rules/money_limits.h"

void TFM_Main::BT_CollectClick(QObject*) {
    if (State == tsHoldAgain) {
        if (!JudgeDecline())
            return;
        OfferDouble();
        UpdateButtons();
        return;
    }
    const bool couldDouble = CanDoubleWin(Credits, Win);
    const std::int32_t amount = CollectAmount(Win, Options[PartialDoubling]);
    Credits += amount;
    Win -= amount;
    if (Win == 0) {
        //: Status line after Collect: the win has gone into the credits.
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "CREDITS CASHED")), 2);
        State = tsBetting;
        ResetHand();
        CountHand();
    } else {
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "WIN $"), DigitPattern(Win, 6)), 1);
        // Half a win that was too large to double may be small enough again.
        if (!couldDouble && CanDoubleWin(Credits, Win))
            ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "DOUBLE?")), 2);
    }
    ShowCredits();
    UpdateButtons();
}

void TFM_Main::BT_NewGameClick(QObject*) {
    Credits = 10;
    CreditsSpent += 10;
    ShowLedPair(LedText(QT_TRANSLATE_NOOP("LedText", "MAKE YOUR BET")),
                LedText(QT_TRANSLATE_NOOP("LedText", "GOOD LUCK!")));
    ShowLedLine(QString(), 2);
    State = tsBetting;
    ShowCredits();
    UpdateButtons();
}

void TFM_Main::BT_QuitClick(QObject*) {
    QString text = tr("Quit Lunvex?");
    // The cards are dealt: the stake is lost, as at a machine. Leaving is then not the default.
    const bool stakeLost = State == tsHolding;
    if (stakeLost)
        text +=
            u'\n' + (Stake == 1 ? tr("The stake of 1 credit on this hand is lost.")
                                : tr("The stake of %1 credits on this hand is lost.").arg(Stake));
    if (ShowMessage(this, MessageKind::Confirmation, tr("Confirm"), text, MessageButtons::OkCancel,
                    stakeLost ? MessageResult::Cancel : MessageResult::Ok) == MessageResult::Ok)
        close();
}

void TFM_Main::SettleForLeaving() {
    if (InitFailed)
        return;
    switch (State) {
    case tsBetting:
        // A stake no card was dealt for goes back.
        if (Stake > 0) {
            Credits += Stake;
            ResetHand();
            ShowCredits();
            UpdateButtons();
        }
        return;
    case tsHoldAgain:
        // The hand ends with the cards of the second deal, as Collect ends it.
        BT_CollectClick(this);
        break;
    case tsPickCard:
        // The doubling card is not picked: the win stays what it was.
        State = tsDoubleOffer;
        break;
    default:
        break;
    }
    while (State == tsDoubleOffer)
        BT_CollectClick(this);
}
