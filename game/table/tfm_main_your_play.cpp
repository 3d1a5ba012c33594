// Judging the player's holds, the warning before a costly draw, and the "Your play" window.

#include "game/table/tfm_main.h"

#include "game/advice/hold_advice_text.h"
#include "game/advice/tfm_your_play.h"
#include "platform/input_block.h"
#include "platform/message_box.h"
#include "rules/hand_money.h"
#include "rules/hold_evaluator.h"

#include <QFrame>
#include <QPushButton>
#include <QScreen>

namespace {

// In stakes: holds that cost less are close enough not to be held back.
constexpr double HoldWarningMargin = 0.01;

} // namespace

bool TFM_Main::JudgeDraw() {
    if (State == tsBetting)
        HoldWarned = false;
    // The advice is exact only when no further deal can follow this one.
    const bool lastDeal = State == tsHoldAgain ||
                          (State == tsHolding && !ThirdDealFollows(NumDeals, Credits, Stake));
    if (!lastDeal)
        return true;
    const HoldOutcomes outcomes =
        EvaluateHolds(GameDrawCounts(DeckSize), Cards, UsedCards, MultipliersOf(ComboTable));
    std::uint8_t held = 0;
    for (int i = 0; i < 5; ++i)
        if (HoldFlags[i])
            held |= static_cast<std::uint8_t>(1 << i);
    const JudgedHold judged = JudgeHold(outcomes, Cards, held, Stake);
    if (HoldWarning && !HoldWarned && judged.Cost > HoldWarningMargin) {
        HoldWarned = true;
        ShowAside(HoldAdviceText(LedText(QT_TRANSLATE_NOOP("LedText", "BEST")).Shown(), BestHold(outcomes)));
        return false;
    }
    HoldWarned = false;
    YourPlay.Count(judged);
    YourPlayChanged = true;
    RefreshYourPlay();
    return true;
}

void TFM_Main::ToggleHoldWarning() {
    if (PanelBlock->Blocked())
        return;
    HoldWarning = !HoldWarning;
    ShowAside(HoldWarning ? LedText(QT_TRANSLATE_NOOP("LedText", "WARNING ON"))
                          : LedText(QT_TRANSLATE_NOOP("LedText", "WARNING OFF")));
}

void TFM_Main::ShowYourPlay() {
    if (PanelBlock->Blocked())
        return;
    if (FM_YourPlay == nullptr) {
        FM_YourPlay = new TFM_YourPlay(this);
        connect(FM_YourPlay->BT_Clear, &QPushButton::clicked, this,
                [this] { RunHandler([this] { BT_ClearPlayClick(); }); });
        // Beside the table when it fits there whole; else where the desktop puts it.
        const QRect beside(QPoint(frameGeometry().right() + 8, frameGeometry().top()),
                           FM_YourPlay->frameGeometry().size());
        if (screen() != nullptr && screen()->availableGeometry().contains(beside))
            FM_YourPlay->move(beside.topLeft());
    }
    FM_YourPlay->ShowFigures(PlayerName, YourPlay, CardsBitmap);
    FM_YourPlay->show();
    FM_YourPlay->raise();
    FM_YourPlay->activateWindow();
}

void TFM_Main::RefreshYourPlay() {
    if (FM_YourPlay != nullptr && FM_YourPlay->isVisible())
        FM_YourPlay->ShowFigures(PlayerName, YourPlay, CardsBitmap);
}

void TFM_Main::BT_ClearPlayClick() {
    const MessageResult answer =
        ShowMessage(FM_YourPlay, MessageKind::Confirmation, QStringLiteral("Confirm"),
                    QStringLiteral("Clear every figure of %1's play?").arg(PlayerName),
                    MessageButtons::OkCancel);
    if (answer != MessageResult::Ok)
        return;
    YourPlay.Clear();
    YourPlayChanged = true;
    RefreshYourPlay();
}
