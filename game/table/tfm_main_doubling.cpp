/*
 * Plays the doubling game: five fresh cards are dealt with only the first shown, the player picks
 * another, and the comparison ends the hand, keeps the win or doubles it. BT_YesClick leaves the
 * dealt codes in Cards and the state at tsPickCard for PickCard to judge. Doubling or a tie
 * returns to tsDoubleOffer, so rounds can follow one another.
 */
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
    // A true flag makes DrawCards skip the slot: the first card is turned up, while the other four
    // still show their backs although Cards already holds their codes.
    KeepFlags = {false, true, true, true, true};
    DrawCards(KeepFlags, Cards);
    //: The two lines read as one: "TRY TO BEAT" / "COMPUTER"; and "COMPUTER" / "BEATS YOU".
    ShowLedPair(LedText(QT_TRANSLATE_NOOP("LedText", "TRY TO BEAT")),
                LedText(QT_TRANSLATE_NOOP("LedText", "COMPUTER")));
    ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "PICK A CARD")), 2);
    State = tsPickCard;
    UpdateButtons();
}

void TFM_Main::PickCard(int index) {
    ToggleHold(index);
    // Painted at once, because ClearHolds may put the lamp out again before the event loop gets a
    // turn.
    HoldButtons[index]->repaint();
    KeepFlags = {true, false, false, false, false};
    DrawCards(KeepFlags, Cards);
    const PickResult pick = ComparePick(Cards[0], Cards[index]);
    if (pick == PickResult::Lower) {
        ShowLedPair(LedText(QT_TRANSLATE_NOOP("LedText", "COMPUTER")),
                    LedText(QT_TRANSLATE_NOOP("LedText", "BEATS YOU")));
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "YOU LOSE")), 2);
        ResetHand();
        EndHand();
        ClearHolds();
        UpdateButtons();
        return;
    }
    const bool doubled = pick == PickResult::Higher;
    if (doubled)
        Win *= 2;
    ShowLedPair(doubled ? LedText(QT_TRANSLATE_NOOP("LedText", "YOU'VE DOUBLED"))
                        : LedText(QT_TRANSLATE_NOOP("LedText", "EQUAL!")),
                LedText(QT_TRANSLATE_NOOP("LedText", "WIN $"), DigitPattern(Win, 6)));
    // Must follow the doubling, since the limit is tested on the new Win: 8 becomes 16, a tie
    // leaves 8.
    ShowDoubleOffer(LedText(QT_TRANSLATE_NOOP("LedText", "DOUBLE AGAIN?")));
    State = tsDoubleOffer;
    ClearHolds();
    UpdateButtons();
}

void TFM_Main::ShowDoubleOffer(const LedText& offer) {
    ShowLedLine(CanDoubleWin(Credits, Win)
                    ? offer
                    : LedText(QT_TRANSLATE_NOOP("LedText", "MAX WIN REACHED")),
                2);
}
