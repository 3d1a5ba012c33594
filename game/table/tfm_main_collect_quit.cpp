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
    ShowLedPair(LedText(QT_TRANSLATE_NOOP("LedText", "MAKE YOUR BET")), LedText(QT_TRANSLATE_NOOP("LedText", "GOOD LUCK!")));
    ShowLedLine(QString(), 2);
    State = tsBetting;
    ShowCredits();
    UpdateButtons();
}

void TFM_Main::BT_QuitClick(QObject*) {
    if (ShowMessage(this, MessageKind::Confirmation, QStringLiteral("Confirm"),
                    QStringLiteral("Quit Lunvex?"), MessageButtons::OkCancel) == MessageResult::Ok)
        close();
}
