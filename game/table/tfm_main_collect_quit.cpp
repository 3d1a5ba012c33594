#include "game/table/tfm_main.h"

#include "game/display/digit_pattern.h"
#include "platform/message_box.h"
#include "rules/hand_money.h"
#include "rules/money_limits.h"

void TFM_Main::BT_CollectClick(QObject*) {
    if (State == tsHoldAgain) {
        OfferDouble();
        UpdateButtons();
        return;
    }
    const bool couldDouble = CanDoubleWin(Credits, Win);
    const std::int32_t amount = CollectAmount(Win, Options[PartialDoubling]);
    Credits += amount;
    Win -= amount;
    if (Win == 0) {
        ShowLedLine(QStringLiteral("CREDITS CASHED"), 2);
        State = tsBetting;
        ResetHand();
        CountHand();
    } else {
        ShowLedLine(QStringLiteral("WIN $") + DigitPattern(Win, 6), 1);
        // Half a win that was too large to double may be small enough again.
        if (!couldDouble && CanDoubleWin(Credits, Win))
            ShowLedLine(QStringLiteral("DOUBLE?"), 2);
    }
    ShowCredits();
    UpdateButtons();
}

void TFM_Main::BT_NewGameClick(QObject*) {
    Credits = 10;
    CreditsSpent += 10;
    ShowLedPair(QStringLiteral("MAKE YOUR BET"), QStringLiteral("GOOD LUCK!"));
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
