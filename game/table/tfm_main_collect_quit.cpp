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
        RefreshStrategy();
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
    // What is on the table does not outlast the program: leaving is then not the default.
    const QString loss = LeavingLoss();
    if (!loss.isEmpty())
        text += u'\n' + loss;
    if (ShowMessage(this, MessageKind::Confirmation, tr("Confirm"), text, MessageButtons::OkCancel,
                    loss.isEmpty() ? MessageResult::Ok : MessageResult::Cancel) ==
        MessageResult::Ok)
        close();
}

QString TFM_Main::LeavingLoss() const {
    // At HOLD AGAIN? the second deal's win is Collect's to take; before that only the stake.
    if (State == tsDoubleOffer || State == tsPickCard || (State == tsHoldAgain && Win > 0))
        return Win == 1 ? tr("The win of 1 credit on the table is lost.")
                        : tr("The win of %1 credits on the table is lost.").arg(Win);
    if (Stake > 0)
        return Stake == 1 ? tr("The stake of 1 credit on this hand is lost.")
                          : tr("The stake of %1 credits on this hand is lost.").arg(Stake);
    return QString();
}
