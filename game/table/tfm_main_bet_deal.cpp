/*
 * Plays a hand from its first bet to its end, with State choosing what a press of Deal does. Bets
 * move credits into the stake; each deal replaces the cards not held and values the hand anew; the
 * last deal passes to OfferDouble, which either ends a lost hand through EndHand or leaves the win
 * on the table for doubling. The hold buttons and the keys 1 to 5 share one handler.
 */
#include "game/table/tfm_main.h"

#include "game/display/combo_names.h"
#include "game/display/digit_pattern.h"
#include "platform/input_block.h"
#include "rules/hand_money.h"
#include "rules/table_buttons.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

void TFM_Main::BT_BetClick(QObject* Sender) {
    const std::int32_t amount = BetAmount(Sender == BT_Bet10, Stake, MaxBet, BetStep);
    Credits -= amount;
    Stake += amount;
    if (FirstBet) {
        FirstBet = false;
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "MAKE YOUR BET")), 0);
        ShowLedLine(QString(), 2);
    }
    // Tested first, so a bet that reaches the maximum with the last credit reports the maximum.
    if (Stake == MaxBet)
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "MAX BET REACHED")), 0);
    else if (Credits == 0)
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "NO MORE CREDITS")), 0);
    //: Followed by the stake in two digits: at most 14 letters.
    ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "BET="), DigitPattern(Stake, 2)), 1);
    UpdateButtons();
    ShowCredits();
}

void TFM_Main::BT_DealClick(QObject* Sender) {
    // Comes before State, DealCount and Credits change below, so a held-back press returns ahead
    // of those steps.
    if (!JudgeDraw())
        return;
    switch (State) {
    case tsBetting:
        State = tsHolding;
        DealCount = 1;
        break;
    case tsHolding:
        ++DealCount;
        break;
    case tsHoldAgain:
        ++DealCount;
        // The third deal costs the stake again, but Stake itself stays: with Credits 50 and Stake
        // 10, 40 credits remain and the win is still reckoned on 10.
        Credits -= Stake;
        ShowCredits();
        LAB_Credits->repaint();
        break;
    case tsDoubleOffer:
        BT_YesClick(Sender);
        return;
    default:
        return;
    }

    if (DealCount == 1) {
        ResetDeck(UsedCards);
        KeepFlags.fill(false);
    } else {
        KeepFlags = HoldFlags;
    }
    for (int i = 0; i < 5; ++i)
        if (!KeepFlags[i])
            Cards[i] = CardBack;
    DrawCards(KeepFlags, Cards);
    for (int i = 0; i < 5; ++i)
        if (!KeepFlags[i])
            Cards[i] = DealRandomCard(UsedCards, DeckSize);
    DrawCards(KeepFlags, Cards);

    ComboIndex = EvaluateHand(Cards);
    const ComboEntry& combo = ComboTable[ComboIndex];
    Win = Stake * combo.Multiplier;
    ShowLedPair(ComboLedText(combo),
                //: Followed by the win in six digits: at most 10 letters.
                LedText(QT_TRANSLATE_NOOP("LedText", "WIN $"), DigitPattern(Win, 6)));

    if (DealCount == 2 && NumDeals == 3) {
        if (!ThirdDealFollows(NumDeals, Credits, Stake)) {
            // Ends the hand after two deals: raising DealCount from 2 to 3 makes the test below
            // call OfferDouble.
            DealCount = NumDeals;
        } else {
            ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "HOLD AGAIN?")), 2);
            State = tsHoldAgain;
        }
    }
    if (DealCount == NumDeals)
        OfferDouble();
    StartFirstHolds();
    UpdateButtons();
    RefreshStrategy();
}

void TFM_Main::OfferDouble() {
    EndHandLine();
    if (Win == 0) {
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "YOU LOSE")), 2);
        ResetHand();
        EndHand();
    } else {
        ShowDoubleOffer(LedText(QT_TRANSLATE_NOOP("LedText", "DOUBLE?")));
        State = tsDoubleOffer;
    }
    ClearHolds();
    // ComboIndex outlives ResetHand, so a lost hand is counted too.
    std::int16_t& hits = ComboTable[ComboIndex].HitCount;
    hits = CountOne(hits);
}

void TFM_Main::EndHand() {
    const TableState next = StateForCredits(Credits);
    if (next == tsGameOver)
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "GAME OVER")), 2);
    State = next;
    CountHand();
}

void TFM_Main::BT_H1Click(QObject* Sender) {
    const auto found = std::find(HoldButtons.begin(), HoldButtons.end(), Sender);
    // A Sender not in HoldButtons gives 5, which both branches below ignore.
    const int index = static_cast<int>(found - HoldButtons.begin());
    if (State == tsPickCard) {
        // The first card is the computer's; only the four face down can be picked.
        if (index >= 1 && index < 5)
            PickCard(index);
        return;
    }
    if (index < 5)
        ToggleHold(index);
}

void TFM_Main::FormKeyPress(QChar Key) {
    if (Key < u'1' || Key > u'5')
        return;
    QPushButton* button = HoldButtons[Key.unicode() - u'1'];
    // Calling the handler directly skips the button's own refusal of clicks while disabled, so
    // that is tested here.
    if (button->isEnabled() && !PanelBlock->Blocked())
        BT_H1Click(button);
}
