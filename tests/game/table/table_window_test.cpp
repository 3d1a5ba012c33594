/*
 * Creates the main window without playing a game, sets its fields directly and checks what it
 * makes of them: the enabled buttons, the starting values, the credit counter, the layout and the
 * count of hands. SetupGame reads credits and options that must be set beforehand, while
 * UpdateButtons works from the current state and from what the previous state left enabled, so the
 * tests walk through states in order of play. The counter is judged by its drawn pixels as well as
 * its text, since a correct text can still be cut off on the screen.
 */
#include "game/table/tfm_main.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Enabled buttons as a string: holds 1-5, Deal, Bet, Bet10, New, Collect, Info, Stats, Help, Quit.
std::string Enabled(const TFM_Main& w) {
    // The expected strings below depend on this order. They are split into the five holds, then
    // Deal, Bet and Bet10, then New and Collect, then the four buttons that are enabled in every
    // case.
    std::string s;
    for (QPushButton* b :
         {w.BT_H1, w.BT_H2, w.BT_H3, w.BT_H4, w.BT_H5, w.BT_Deal, w.BT_Bet, w.BT_Bet10,
          w.BT_NewGame, w.BT_Collect, w.BT_Info, w.BT_Stats, w.BT_Help, w.BT_Quit})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

} // namespace

TEST(UpdateButtons, EnablesTheButtonsOfEachState) {
    struct Case {
        const char* what;
        TableState state;
        // While betting, Deal needs a stake, Bet needs a credit and Bet10 needs ten, and the stake
        // may not pass 20. Stake 10 with 5 credits gives "110"; with 10 credits Bet10 is on too,
        // since 10 + 10 just reaches the limit; at stake 20 only Deal is left.
        int stake, credits;
        const char* enabled;
    };
    // Each state is entered from the state its handler leaves, so the dashed cells of the
    // table are reached from tsHolding (holds on, Deal on) as in play.
    const Case cases[] = {
        {"game over", tsGameOver, 0, 0,
         "00000"
         "000"
         "10"
         "1111"},
        {"betting, no stake", tsBetting, 0, 15,
         "00000"
         "011"
         "00"
         "1111"},
        {"betting, 5 credits", tsBetting, 0, 5,
         "00000"
         "010"
         "00"
         "1111"},
        {"betting, stake 10, 5 credits", tsBetting, 10, 5,
         "00000"
         "110"
         "00"
         "1111"},
        {"betting, stake 10, 10 credits", tsBetting, 10, 10,
         "00000"
         "111"
         "00"
         "1111"},
        {"betting, max stake", tsBetting, 20, 30,
         "00000"
         "100"
         "00"
         "1111"},
        {"betting, no credits", tsBetting, 3, 0,
         "00000"
         "100"
         "00"
         "1111"},
        {"holding", tsHolding, 5, 5,
         "11111"
         "100"
         "00"
         "1111"},
        {"hold again", tsHoldAgain, 5, 5,
         "11111"
         "100"
         "01"
         "1111"},
        {"double offer", tsDoubleOffer, 5, 5,
         "00000"
         "100"
         "01"
         "1111"},
        {"pick card", tsPickCard, 5, 5,
         "01111"
         "000"
         "00"
         "1111"},
    };
    for (const Case& c : cases) {
        TFM_Main w;
        w.SetupGame();
        // Set after SetupGame, which chooses its own starting state from the credits.
        w.Stake = c.stake;
        w.Credits = c.credits;
        w.State = tsBetting;
        w.UpdateButtons();
        // Hold again and pick card are reached through tsHolding, which turns the hold buttons on;
        // the other states are entered from betting.
        w.State = c.state == tsHoldAgain || c.state == tsPickCard ? tsHolding : tsBetting;
        w.UpdateButtons();
        // Picking a card follows the double offer in play, so that state is passed through as
        // well.
        if (c.state == tsPickCard) {
            w.State = tsDoubleOffer;
            w.UpdateButtons();
        }
        w.State = c.state;
        w.UpdateButtons();
        EXPECT_EQ(Enabled(w), c.enabled) << c.what;
    }
}

TEST(SetupGame, StartsByCreditsAndAppliesTheOptions) {
    // Without credits the game starts as over, with the plain deck and two deals.
    TFM_Main fresh;
    fresh.SetupGame();
    EXPECT_EQ(fresh.State, tsGameOver);
    EXPECT_EQ(fresh.LAB_Credits->text(), "00000000");
    EXPECT_EQ(fresh.DeckSize, 52);
    EXPECT_EQ(fresh.NumDeals, 2);
    EXPECT_EQ(fresh.MaxBet, 20);
    EXPECT_EQ(fresh.BetStep, 10);

    TFM_Main rich;
    // Credits and options go in before SetupGame, which derives the rest: 40 credits lift the high
    // score from 12 to 40, the joker makes 53 cards and the option gives a third deal.
    rich.Credits = 40;
    rich.HighScore = 12;
    rich.Options[UseJokers] = true;
    rich.Options[ThreeDeals] = true;
    rich.SetupGame();
    EXPECT_EQ(rich.State, tsBetting);
    EXPECT_EQ(rich.Stake, 0);
    EXPECT_TRUE(rich.FirstBet);
    EXPECT_EQ(rich.HighScore, 40);
    EXPECT_EQ(rich.DeckSize, 53);
    EXPECT_EQ(rich.NumDeals, 3);
    EXPECT_FALSE(rich.BT_Deal->isEnabled());
    EXPECT_TRUE(rich.BT_Bet->isEnabled());
}

// The columns of the credit counter that hold the navy digits, read from its pixels: one run
// of inked columns per digit.
struct Ink {
    // First and Last stay at -1 if no ink is found at all.
    int Runs = 0;
    int First = -1;
    int Last = -1;
};

Ink InkOf(QLabel* label) {
    const QImage image = label->grab().toImage();
    Ink ink;
    bool previous = false;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            // Navy means little red and clearly more blue: (0, 0, 128) counts, while black and a
            // grey of (80, 80, 80) do not, as their blue is no higher than their red.
            inked = inked || (qRed(p) < 96 && qBlue(p) > qRed(p) + 32);
        }
        // A run begins where an inked column follows a blank one. Digits that touch would merge
        // into one run and make the count too small.
        if (inked && !previous)
            ++ink.Runs;
        if (inked) {
            ink.First = ink.First < 0 ? x : ink.First;
            ink.Last = x;
        }
        previous = inked;
    }
    return ink;
}

TEST(ShowCredits, EveryDigitOfEveryBalanceShowsWhole) {
    TFM_Main w;
    // Short balances are padded to eight digits, longer ones are shown in full, up to the largest
    // 32-bit value with its ten digits.
    const struct {
        std::int32_t Credits;
        const char* Text;
    } cases[] = {{0, "00000000"},
                 {10, "00000010"},
                 {99999999, "99999999"},
                 {123456789, "123456789"},
                 {2147483647, "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        w.Credits = c.Credits;
        w.ShowCredits();
        EXPECT_EQ(w.LAB_Credits->text(), c.Text);
        const Ink ink = InkOf(w.LAB_Credits);
        EXPECT_EQ(ink.Runs, int(std::strlen(c.Text)));
        // A blank column must remain at both edges; ink in the first or last column would mean a
        // digit is cut.
        EXPECT_GT(ink.First, 0);
        EXPECT_LT(ink.Last, w.LAB_Credits->width() - 1);
        if (std::strlen(c.Text) == 8) {
            // The label's own x is added because the ink is measured from the label's left edge.
            EXPECT_GE(w.LAB_Credits->x() + ink.First, 162) << "eight digits where designed";
        }
    }
}

TEST(TableWindow, ControlsStandAtTheirDesignedPlaces) {
    TFM_Main w;
    struct Case {
        QWidget* control;
        QRect rect;
        const char* caption;
    };
    // Neighbouring buttons share one column of pixels: Collect covers 8 to 64 and Deal starts at
    // 64. The ampersand in a caption marks its shortcut letter.
    const Case cases[] = {
        {w.BT_H1, {14, 80, 42, 34}, "&1"},
        {w.BT_H5, {182, 80, 42, 34}, "&5"},
        {w.BT_Collect, {8, 190, 57, 33}, "&Collect"},
        {w.BT_Deal, {64, 190, 57, 33}, "&Deal"},
        {w.BT_Bet, {120, 190, 57, 33}, "B&et"},
        {w.BT_Bet10, {176, 190, 57, 33}, "Be&t10"},
        {w.BT_Info, {8, 222, 57, 20}, "&Info"},
        {w.BT_Stats, {64, 222, 57, 20}, "&Stats"},
        {w.BT_NewGame, {120, 222, 57, 20}, "&New"},
        {w.BT_Quit, {176, 222, 57, 20}, "&Quit"},
        {w.BT_Help, {8, 246, 57, 20}, "&Help"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.rect) << c.caption;
        EXPECT_EQ(static_cast<QPushButton*>(c.control)->text(), c.caption);
    }
    EXPECT_EQ(w.PAN_Main->geometry(), QRect(8, 8, 241, 273));
    EXPECT_EQ(w.IM_Display->geometry(), QRect(9, 119, 224, 42));
    EXPECT_EQ(w.IM_Display1->geometry(), QRect(9, 161, 224, 24));
    EXPECT_EQ(w.IM_Cards->geometry(), QRect(7, 8, 212, 50));
    // The counter lies inside its bevel: 2 pixels in from the left and right, 1 from the top and 2
    // from the bottom.
    EXPECT_EQ(w.LAB_Credits->geometry(), w.Bevel1->geometry().adjusted(2, 1, -2, -2));
    EXPECT_EQ(w.HoldButtons[2], w.BT_H3);
}

TEST(CountHand, StopsAtTheLargestCount) {
    TFM_Main w;
    // One below the largest 32-bit value: the first call reaches the limit and the second must
    // stay there, since going past it would overflow a signed integer.
    w.TotalHands = 2147483646;
    w.CountHand();
    EXPECT_EQ(w.TotalHands, 2147483647);
    w.CountHand();
    EXPECT_EQ(w.TotalHands, 2147483647);
}
