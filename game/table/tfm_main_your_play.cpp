// Judging the player's holds, the warning before a costly draw, and the "Your play" window.

#include "game/table/tfm_main.h"

#include "game/advice/first_hold_analysis.h"
#include "game/advice/hold_advice_text.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_your_play.h"
#include "platform/input_block.h"
#include "platform/message_box.h"
#include "platform/screen_placement.h"
#include "rules/hand_money.h"
#include "rules/hold_evaluator.h"

#include <QFrame>
#include <QPushButton>
#include <QScreen>

namespace {

// In stakes: holds that cost less are close enough not to be held back.
constexpr double HoldWarningMargin = 0.01;

} // namespace

// Packs the hold marks into bits, slot 0 lowest: cards 0 and 3 held give 1 + 8 = 9. The judging
// functions and WarnedChoice compare holds in this form.
std::uint8_t TFM_Main::HeldMask() const {
    std::uint8_t held = 0;
    for (int i = 0; i < 5; ++i)
        if (HoldFlags[i])
            held |= static_cast<std::uint8_t>(1 << i);
    return held;
}

HoldOutcomes TFM_Main::DrawOutcomes() const {
    return EvaluateHolds(GameDrawCounts(DeckSize), Cards, UsedCards, MultipliersOf(ComboTable));
}

bool TFM_Main::FirstOfThreeDeals() const {
    return State == tsHolding && ThirdDealFollows(NumDeals, Credits, Stake);
}

// Returns true when the deal may go on. False means the player was warned about the hold, or the
// draw waits for the first-hold analysis; the table must then stay as it is, because the same
// decision is judged again.
bool TFM_Main::JudgeDraw() {
    switch (State) {
    case tsBetting:
        // A warning belongs to one hand; kept, it would let the same mask pass unwarned in the
        // next.
        WarnedChoice.reset();
        SettleHand();
        return true;
    case tsHolding:
        if (!FirstOfThreeDeals())
            return Judge(JudgeHold(DrawOutcomes(), Cards, HeldMask(), Stake), true);
        // With a third deal to follow, the cost comes from the background analysis, and this is
        // not the hand's last decision, so the hand stays open.
        if (FirstHolds != nullptr && FirstHolds->Result())
            return Judge(JudgeFirstHold(*FirstHolds->Result(), Cards, HeldMask(), Stake), false);
        // A warning has to come before the cards change, so the draw is put off until the figures
        // are known. With the warning off, play goes on and the hold is judged later.
        if (HoldWarning) {
            WaitForFirstHolds();
            return false;
        }
        // Judged when the first holds are known.
        if (FirstHolds == nullptr || !FirstHolds->Running())
            StartFirstHolds();
        // Cards, mask and stake are copied because the table will have moved on by the time
        // FirstHoldsKnown or EarlierHandKnown judges them.
        PendingFirstHold = JudgedHold{};
        PendingFirstHold->Cards = Cards;
        PendingFirstHold->HeldMask = HeldMask();
        PendingFirstHold->Stake = Stake;
        return true;
    case tsHoldAgain:
        return Judge(JudgeThirdDeal(DrawOutcomes(), ComboTable[ComboIndex].Multiplier, Cards,
                                    HeldMask(), Stake),
                     true);
    default:
        return true;
    }
}

// Declining the third deal is judged like a hold, with CollectChoice standing in for the mask.
bool TFM_Main::JudgeDecline() {
    return Judge(JudgeThirdDeal(DrawOutcomes(), ComboTable[ComboIndex].Multiplier, Cards,
                                CollectChoice, Stake),
                 true);
}

// Counts a decision, or warns and counts nothing. With the warning on, a hold costing 0.03 stakes
// is stopped once; repeating the same mask lets it through, while another costly mask is warned
// about afresh. A cost of exactly 0.01 passes.
bool TFM_Main::Judge(const JudgedHold& judged, bool lastDecision) {
    if (HoldWarning && WarnedChoice != judged.HeldMask && judged.Cost > HoldWarningMargin) {
        WarnedChoice = judged.HeldMask;
        ShowAside(WarningText(judged.Cost));
        return false;
    }
    WarnedChoice.reset();
    YourPlay.Count(judged);
    Reckoning.Judged(judged);
    // Going on to the third deal takes a second stake, which the hand's reckoning must include;
    // collecting does not.
    if (judged.Kind == Decision::ThirdDeal && judged.HeldMask != CollectChoice)
        Reckoning.SecondStakePaid();
    HandDecided = lastDecision;
    YourPlayChanged = true;
    // A hand whose first hold still waits for its figures is left open here; FirstHoldsKnown
    // counts it once that hold is judged.
    if (HandDecided && !PendingFirstHold)
        CountReckonedHand();
    RefreshYourPlay();
    return true;
}

// Closes the hand's reckoning and starts an empty one. The exchange empties OpenHandLine as it is
// passed on, so no later hand can use the same line.
void TFM_Main::CountReckonedHand() {
    YourPlay.CountHand(Reckoning);
    HandReckoned(Reckoning, std::exchange(OpenHandLine, std::nullopt));
    Reckoning = HandReckoning{};
    HandDecided = false;
}

void TFM_Main::StartFirstHolds() {
    if (State != tsHolding || DealCount != 1 || !FirstOfThreeDeals())
        return;
    if (FirstHolds == nullptr) {
        // Created once and reused. Known serves the hand on the table, Finished a hand that
        // SettleHand has moved to EarlierHand.
        FirstHolds = new FirstHoldAnalysis(this);
        FirstHolds->Known = [this] { FirstHoldsKnown(); };
        FirstHolds->Finished = [this](const ThreeDealHolds& holds) { EarlierHandKnown(holds); };
    }
    FirstHolds->Start(DeckSize, Cards, UsedCards, MultipliersOf(ComboTable));
}

void TFM_Main::FirstHoldsKnown() {
    if (PendingFirstHold) {
        JudgeFirstHoldLate(*FirstHolds->Result(), *PendingFirstHold, Reckoning);
        PendingFirstHold.reset();
        // The last decision was made while the first hold was pending, so counting the hand was
        // left to this point.
        if (HandDecided)
            CountReckonedHand();
        RefreshYourPlay();
    }
    if (AdviceShown && AdviceComing && FirstOfThreeDeals()) {
        ShowAside(FirstHoldAdviceText(BestThreeDealHold(*FirstHolds->Result())));
        AsideIsAdvice = true;
    }
    AdviceComing = false;
    if (!DrawWaiting)
        return;
    // A handler still running, such as one with a box open, must not have a deal started beneath
    // it; DrawDue marks the draw as owed instead.
    if (HandlersRunning == 0)
        ResumeDraw();
    else
        DrawDue = true;
}

// Works on the reckoning kept in EarlierHand, leaving the current hand's alone. EarlierHand must
// be set when this is called.
void TFM_Main::EarlierHandKnown(const ThreeDealHolds& holds) {
    JudgeFirstHoldLate(holds, EarlierHand->FirstHold, EarlierHand->Reckoning);
    YourPlay.CountHand(EarlierHand->Reckoning);
    HandReckoned(EarlierHand->Reckoning, EarlierHand->Line);
    EarlierHand.reset();
    RefreshYourPlay();
}

// Counts the hold without going through Judge: the draw is already made, so a warning would come
// too late.
void TFM_Main::JudgeFirstHoldLate(const ThreeDealHolds& holds, const JudgedHold& made,
                                  HandReckoning& hand) {
    const JudgedHold judged = JudgeFirstHold(holds, made.Cards, made.HeldMask, made.Stake);
    YourPlay.Count(judged);
    hand.Judged(judged);
    YourPlayChanged = true;
}

// Blocks the panel so that cards and holds stay as they are until the result arrives; EndDrawWait
// lifts the block.
void TFM_Main::WaitForFirstHolds() {
    if (FirstHolds == nullptr || !FirstHolds->Running())
        StartFirstHolds();
    DrawWaiting = true;
    PanelBlock->SetBlocked(true);
    ShowAside(AdviceComingText());
}

void TFM_Main::ResumeDraw() {
    EndDrawWait();
    RunHandler([this] { BT_DealClick(BT_Deal); });
}

void TFM_Main::EndDrawWait() {
    // Without a waiting draw the panel's block is not this method's to lift.
    if (!DrawWaiting)
        return;
    DrawWaiting = false;
    DrawDue = false;
    PanelBlock->SetBlocked(false);
}

// Finishes the books of the hand just played. On closing, everything open is counted at once;
// otherwise a hand still waiting for its first-hold figures may be set aside while the next one
// begins.
void TFM_Main::SettleHand(bool closing) {
    if (closing) {
        EndDrawWait();
        if (FirstHolds != nullptr)
            FirstHolds->End();
        // Holds still waiting for their figures are not judged; their hands count from their
        // next decision.
        if (EarlierHand) {
            YourPlay.CountHand(EarlierHand->Reckoning);
            HandReckoned(EarlierHand->Reckoning, EarlierHand->Line);
        }
        // Cleared only after the analysis has ended, since EarlierHandKnown reads it without a
        // test.
        EarlierHand.reset();
    } else if (PendingFirstHold && !EarlierHand && FirstHolds != nullptr && FirstHolds->Finish()) {
        // Hold, reckoning and line move together, so the late figures reach their own hand and the
        // new one starts empty.
        EarlierHand =
            WaitingHand{*PendingFirstHold, Reckoning, std::exchange(OpenHandLine, std::nullopt)};
        PendingFirstHold.reset();
        Reckoning = HandReckoning{};
        HandDecided = false;
        return;
    } else if (FirstHolds != nullptr) {
        // No hold waits for this hand's figures, or an earlier hand's are still being worked
        // out for its own: they are not waited for.
        FirstHolds->Stop();
    }
    PendingFirstHold.reset();
    // A hand broken off after some judged decisions still counts, not only one decided to its end.
    if (HandDecided || !Reckoning.Empty())
        CountReckonedHand();
    // The hand before is settled: no figures of its own carry over to the next one's line.
    OpenHandLine.reset();
    ReckonedHand.reset();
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
    // The buttons are connected only at creation; connecting at each showing would run their
    // handlers several times per click.
    if (FM_YourPlay == nullptr) {
        FM_YourPlay = new TFM_YourPlay(this);
        connect(FM_YourPlay->BT_Clear, &QPushButton::clicked, this,
                [this] { RunHandler([this] { BT_ClearPlayClick(); }); });
        connect(FM_YourPlay->BT_HowAmIDoing, &QPushButton::clicked, this,
                [this] { RunHandler([this] { ShowHowAmIDoing(); }); });
    }
    if (!FM_YourPlay->isVisible())
        PlaceBeside(FM_YourPlay, this);
    FM_YourPlay->LST_Mistakes->SetChartDeck(DeckSize);
    // RefreshYourPlay skips a hidden window, so the figures are brought up to date here.
    FM_YourPlay->ShowFigures(PlayerName, ShownPlay(), CardsBitmap);
    FM_YourPlay->show();
    FM_YourPlay->raise();
    FM_YourPlay->activateWindow();
}

// Adds the hands still open to a copy. Adding them to YourPlay itself would count them twice once
// they are settled.
PlayFigures TFM_Main::ShownPlay() const {
    PlayFigures shown = YourPlay;
    shown.CountHand(Reckoning);
    if (EarlierHand)
        shown.CountHand(EarlierHand->Reckoning);
    return shown;
}

void TFM_Main::RefreshYourPlay() {
    if (FM_YourPlay != nullptr && FM_YourPlay->isVisible())
        FM_YourPlay->ShowFigures(PlayerName, ShownPlay(), CardsBitmap);
}

void TFM_Main::BT_ClearPlayClick() {
    const MessageResult answer = ShowMessage(FM_YourPlay, MessageKind::Confirmation, tr("Confirm"),
                                             tr("Clear every figure of %1's play?").arg(PlayerName),
                                             MessageButtons::OkCancel, MessageResult::Cancel);
    if (answer != MessageResult::Ok)
        return;
    YourPlay.Clear();
    // The hands in play count afresh from their next decision, so that the returns stay set
    // against the costs counted.
    Reckoning = HandReckoning{};
    // The earlier hand itself stays, as its first hold is still to be judged.
    if (EarlierHand)
        EarlierHand->Reckoning = HandReckoning{};
    // FormClose writes the play record only when this is set; without it the cleared figures would
    // be back at the next start.
    YourPlayChanged = true;
    RefreshYourPlay();
}
