// The player's holds judged at the table: which draws count and what they cost, the warning
// before a costly draw, and the "Your play" window.
#include "game/advice/choice_text.h"
#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_your_play.h"
#include "game/display/hold_lamps.h"
#include "platform/zoom.h"
#include "tests/support/message_log.h"
#include "tests/support/table_play.h"

#include <QScrollArea>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The slot of the first card of a rank, or 5 without one.
int SlotOfRank(const Hand& cards, int rank) {
    // Jokers are passed over before RankOf is asked, so a joker never counts as the rank looked
    // for.
    for (int slot = 0; slot < 5; ++slot)
        if (cards[slot] < JokerCode && RankOf(cards[slot]) == rank)
            return slot;
    return 5;
}

// Bets stake and deals the first five cards from a seed whose cards make comboIndex.
void DealClass(const TablePlay& t, int stake, int comboIndex) {
    // The loop ends only when the clicks raise the stake far enough, so the table needs the
    // credits for it and must be in the betting state.
    while (t->Stake < stake)
        TablePlay::Click(t->BT_Bet);
    // Betting is finished before the seed is set, so the deal is the first thing to use it. Class
    // 9 is the royal flush and class 7 four of a kind.
    RandSeed = SeedFor([comboIndex](const Hand& h) { return EvaluateHand(h) == comboIndex; });
    TablePlay::Click(t->BT_Deal);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(t->State, tsHolding);
}

// Holds every slot but the one given (5: all five).
void HoldAllBut(const TablePlay& t, int thrown) {
    // Hold toggles a slot, so this works only on a fresh deal with nothing held yet.
    for (int slot = 0; slot < 5; ++slot)
        if (slot != thrown)
            t.Hold(slot);
}

void EndHand(const TablePlay& t) {
    // A winning hand stops at the double offer and needs Collect; a losing one is back at betting
    // by itself. The next DealClass relies on that state.
    if (t->State == tsDoubleOffer)
        TablePlay::Click(t->BT_Collect);
    ASSERT_EQ(t->State, tsBetting);
}

TEST(YourPlay, EachLastDrawCostsWhatItsHoldGivesAway) {
    struct Case {
        const char* What;
        int Combo;
        int ThrownRank; // the rank of the card not held, -1 for none
        double Cost;    // in stakes
    };
    // Four of a kind pays the same whatever the fifth card is, so holding the odd card too costs
    // nothing and must not count as a mistake.
    const Case cases[] = {
        {"a royal flush held whole", 9, -1, 0},
        // 47 cards left: eight of the suit give a flush, three tens a straight, twelve a
        // high pair: 83 / 47 against 50.
        {"a royal flush without its ten", 9, 9, 2267.0 / 47},
        {"four of a kind with the odd card, tied with four alone", 7, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets its own table, so its totals start from zero and hold one decision.
        TablePlay t(100);
        DealClass(t, 5, c.Combo);
        // Copied now, because the draw replaces the cards in t->Cards.
        const Hand dealt = t->Cards;
        HoldAllBut(t, c.ThrownRank < 0 ? 5 : SlotOfRank(dealt, c.ThrownRank));
        TablePlay::Click(t->BT_Deal);
        const PlayTotals& run = t->YourPlay.ThisRun;
        EXPECT_EQ(run.Decisions, 1);
        EXPECT_EQ(run.Mistakes, c.Cost > 0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(run.CostStakes, c.Cost);
        EXPECT_DOUBLE_EQ(run.CostCredits, 5 * c.Cost);
        EXPECT_EQ(run.Staked, 5);
        EXPECT_EQ(t->YourPlay.AllRuns.Decisions, 1);
        // Only holds that cost something are listed; a perfect hold adds to the totals alone.
        ASSERT_EQ(t->YourPlay.Recent.size(), c.Cost > 0 ? 1u : 0u);
        if (c.Cost > 0) {
            const JudgedHold& m = t->YourPlay.Recent.front();
            EXPECT_EQ(m.Cards, dealt) << "the cards before the draw";
            // Bit n of a mask stands for slot n, so 31 holds all five. With the ten in slot 2, the
            // held mask is 31 & ~4 = 27.
            EXPECT_EQ(m.BestMask, 31);
            EXPECT_EQ(m.HeldMask, 31 & ~(1 << SlotOfRank(dealt, c.ThrownRank)));
            EXPECT_EQ(m.Stake, 5);
        }
    }
}

TEST(YourPlay, AThirdDealThatCannotBePaidLeavesTheSecondDealTheLast) {
    // Of 15 credits a stake of 10 leaves 5, too few for the further stake that a third deal costs.
    // The draw after the second deal is then the last one and is judged as such, with 10 staked
    // and not 20.
    TablePlay poor(15, false, true);
    DealClass(poor, 10, 0);
    EXPECT_EQ(poor->FirstHolds, nullptr) << "no first hold of three deals to work out";
    TablePlay::Click(poor->BT_Deal);
    EXPECT_NE(poor->State, tsHoldAgain);
    EXPECT_EQ(poor->YourPlay.ThisRun.Decisions, 1);
    EXPECT_EQ(poor->YourPlay.ThisRun.Staked, 10);
}

TEST(YourPlay, TheWarningHoldsACostlyDrawBackOnceAndOnlyWhenOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        TablePlay t(100);
        if (on) {
            t.Key('w');
            EXPECT_EQ(t->LedTexts[2], "WARNING ON");
        }
        EXPECT_EQ(t->HoldWarning, on);
        DealClass(t, 2, 9);
        const Hand dealt = t->Cards;
        const int ten = SlotOfRank(dealt, 9);
        HoldAllBut(t, ten);
        // With the warning off this click draws at once. With it on, the click only shows the
        // cost: cards, deal count and totals stay as they were, and the hold is judged when the
        // second click draws.
        TablePlay::Click(t->BT_Deal);
        if (on) {
            EXPECT_EQ(t->State, tsHolding);
            EXPECT_EQ(t->Cards, dealt);
            EXPECT_EQ(t->DealCount, 1);
            // The LED shows the held value less the best one: 83 / 47 - 50 = 1.766 - 50 = -48.234.
            EXPECT_EQ(t->LedTexts[2], "WARNING -48.234");
            EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 0);
            TablePlay::Click(t->BT_Deal);
        }
        EXPECT_NE(t->State, tsHolding);
        // The new card comes from the 47 not dealt, so it cannot be the one thrown away.
        EXPECT_NE(t->Cards[ten], dealt[ten]) << "the player's own hold is drawn";
        for (int slot = 0; slot < 5; ++slot) {
            if (slot != ten) {
                EXPECT_EQ(t->Cards[slot], dealt[slot]);
            }
        }
        EXPECT_EQ(t->YourPlay.ThisRun.Mistakes, 1);
        EndHand(t);

        // A hold tied with the best is never held back.
        DealClass(t, 2, 7);
        HoldAllBut(t, 5);
        TablePlay::Click(t->BT_Deal);
        // One click is enough even with the warning on, and four of a kind wins, so the hand goes
        // straight to the double offer.
        EXPECT_EQ(t->State, tsDoubleOffer);
        EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 2);
    }
    TablePlay t(100);
    t.Key('w');
    t.Key('w');
    EXPECT_FALSE(t->HoldWarning);
    EXPECT_EQ(t->LedTexts[2], "WARNING OFF");
    DealClass(t, 1, 9);
    // The warning can be switched during a hand as well. Its text and the advice share the third
    // LED, where the newer of them shows.
    t.Key('w');
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "HOLD 12345 X50") << "A gives the advice in the warning's place";
    t.Key('a');
    EXPECT_EQ(t->LedTexts[2], "");
}

// Three hands at stake 4: a royal flush thrown away without its ten, then two hands held well.
void PlaySomeHands(const TablePlay& t) {
    DealClass(t, 4, 9);
    HoldAllBut(t, SlotOfRank(t->Cards, 9));
    TablePlay::Click(t->BT_Deal);
    EndHand(t);
    for (int n = 0; n < 2; ++n) {
        DealClass(t, 4, 7);
        HoldAllBut(t, 5);
        TablePlay::Click(t->BT_Deal);
        EndHand(t);
    }
}

TEST(YourPlay, TheWindowShowsTheFiguresAndDrawsTheMistakes) {
    TablePlay t(500);
    t.LoadDisplay();
    t->PlayerName = QStringLiteral("JOE");
    PlaySomeHands(t);
    t.Key('p');
    TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window must not block the table, because the test goes on playing while it is open.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "JOE - your play");
    EXPECT_EQ(window->LAB_ThisRun[TFM_YourPlay::Decisions]->text(), "3");
    EXPECT_EQ(window->LAB_AllRuns[TFM_YourPlay::Mistakes]->text(), "1");
    // The mistake was made at stake 4: 4 * 48.234 = 192.94 credits.
    EXPECT_EQ(window->LAB_AllRuns[TFM_YourPlay::CostCredits]->text(),
              QString::number(4 * 2267.0 / 47, 'f', 2));
    // (83/47 + 30 + 30) / 3 stakes back from the holds played, (50 + 30 + 30) / 3 from the best.
    EXPECT_EQ(window->LAB_Summary->text(),
              "Your holds returned 2058.9 % where perfect play returns 3666.7 %.");

    // The cards come from the card sheet, with the lit lamp under each card held.
    const JudgedHold& m = t->YourPlay.Recent.front();
    // The list is scrolled to its top first, so that the row of the mistake is in view.
    window->SCR_Mistakes->ensureVisible(0, 0);
    const QImage row = window->LST_Mistakes->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        // Cards are 39 wide and start every 42 pixels from 4, so slot 2 begins at 88. Both sides
        // are converted to one image format to leave only the pixels to compare.
        const int x = 4 + 42 * slot;
        EXPECT_EQ(row.copy(x, 4, 39, 50),
                  t.Picture(m.Cards[slot]).convertToFormat(QImage::Format_RGB32));
        const QImage lamp = (m.HeldMask & (1 << slot)) ? HoldLampLit() : HoldLampUnlit();
        EXPECT_EQ(row.copy(x + 3, 57, 32, 10),
                  lamp.copy(0, 0, 32, 10).convertToFormat(QImage::Format_RGB32));
    }

    // It follows play while it is open.
    DealClass(t, 1, 9);
    HoldAllBut(t, SlotOfRank(t->Cards, 9));
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(window->LAB_ThisRun[TFM_YourPlay::Mistakes]->text(), "2");

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // The same pointer is used after reopening, so closing must hide the window and not destroy
    // it.
    t.Key('p');
    EXPECT_TRUE(window->isVisible()) << "P opens it again";
    TablePlay::Click(window->BT_Close);
    EXPECT_FALSE(window->isVisible());
}

TEST(YourPlay, AMistakeOpensToShowEveryChoiceTheBestFirst) {
    TablePlay t(500);
    t.LoadDisplay();
    PlaySomeHands(t);
    t.Key('p');
    TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FM_MistakeChoices, nullptr) << "made when first opened";
    // The point lies inside the first row, on its third card, which covers 88 to 126 across and 4
    // to 53 down.
    QTest::mouseClick(window->LST_Mistakes, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    TFM_MistakeChoices* choices = window->FM_MistakeChoices;
    ASSERT_NE(choices, nullptr);
    EXPECT_TRUE(choices->isVisible());
    const QTableWidget* grid = choices->GRD_Choices;
    // Five slots, each held or not, give 2^5 = 32 choices.
    ASSERT_EQ(grid->rowCount(), 32);
    EXPECT_EQ(grid->item(0, 0)->text(), "1 2 3 4 5");
    EXPECT_EQ(grid->item(0, 1)->text(), "X50.000");
    EXPECT_EQ(grid->item(0, 2)->text(), "best");
    const JudgedHold& m = t->YourPlay.Recent.front();
    // Exactly one row may carry the player's mark, and the grid must have it selected when it
    // opens.
    int marked = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 2)->text() != "your choice")
            continue;
        ++marked;
        EXPECT_EQ(grid->item(row, 0)->text(), ChoiceText(m.HeldMask));
        EXPECT_EQ(grid->item(row, 1)->text(), "X" + QString::number(83.0 / 47, 'f', 3));
        EXPECT_EQ(grid->currentRow(), row);
    }
    EXPECT_EQ(marked, 1);
    // The leading X is cut off so that values compare as numbers; as text, X5 would sort above
    // X30. Equal neighbours are allowed, since holds can tie.
    for (int row = 1; row < grid->rowCount(); ++row)
        EXPECT_GE(grid->item(row - 1, 1)->text().mid(1).toDouble(),
                  grid->item(row, 1)->text().mid(1).toDouble());
    QTest::keyClick(choices, Qt::Key_Escape);
    EXPECT_FALSE(choices->isVisible());

    // From the keyboard: the list takes the focus, and Enter opens the mistake chosen.
    window->LST_Mistakes->setFocus();
    QTest::keyClick(window->LST_Mistakes, Qt::Key_Return);
    EXPECT_TRUE(choices->isVisible());
}

TEST(YourPlay, ACostTooSmallForItsDecimalsIsNeverShownAsZero) {
    // A cost that would round to zero is shown as less than the smallest step: 0.0004 at three
    // decimals would give 0.000, while 0.0006 rounds up to 0.001. A true zero stays 0.000.
    EXPECT_EQ(CostText(0.0004, 3), "< 0.001");
    EXPECT_EQ(CostText(0.004, 2), "< 0.01");
    EXPECT_EQ(CostText(0.0006, 3), "0.001");
    EXPECT_EQ(CostText(0, 3), "0.000");
    TablePlay t(500);
    // The totals are written directly, before P opens the window that shows them. Both costs would
    // round to zero at their own number of decimals, three for stakes and two for credits.
    PlayTotals& run = t->YourPlay.ThisRun;
    run.Decisions = 1;
    run.Mistakes = 1;
    run.CostStakes = 0.0002;
    run.CostCredits = 0.004;
    t.Key('p');
    EXPECT_EQ(t->FM_YourPlay->LAB_ThisRun[TFM_YourPlay::CostStakes]->text(), "< 0.001");
    EXPECT_EQ(t->FM_YourPlay->LAB_ThisRun[TFM_YourPlay::CostCredits]->text(), "< 0.01");
}

TEST(YourPlay, ClearingAsksFirstAndThenStartsFromZero) {
    TablePlay t(500);
    t->PlayerName = QStringLiteral("JOE");
    PlaySomeHands(t);
    t.Key('p');
    TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_NE(window, nullptr);
    // Reset by hand, so that the checks below see only what the Clear button does to it.
    t->YourPlayChanged = false;
    {
        // Each answer has its own block, so the log that says Cancel is gone before the one that
        // says OK takes over.
        MessageLog log(MessageResult::Cancel);
        TablePlay::Click(window->BT_Clear);
        ASSERT_EQ(log.Messages.size(), 1);
        EXPECT_EQ(log.Messages[0].Kind, MessageKind::Confirmation);
        EXPECT_EQ(log.Messages[0].Caption, "Confirm");
        EXPECT_EQ(log.Messages[0].Text, "Clear every figure of JOE's play?");
        EXPECT_EQ(log.Messages[0].Buttons, MessageButtons::OkCancel);
    }
    EXPECT_EQ(t->YourPlay.AllRuns.Decisions, 3);
    EXPECT_FALSE(t->YourPlayChanged);
    {
        MessageLog log(MessageResult::Ok);
        TablePlay::Click(window->BT_Clear);
    }
    EXPECT_EQ(t->YourPlay.AllRuns.Decisions, 0);
    EXPECT_EQ(t->YourPlay.ThisRun.Decisions, 0);
    EXPECT_TRUE(t->YourPlay.Recent.empty());
    // Clearing counts as a change in its own right, though no hold was judged. The open window
    // shows the zeros without being opened again.
    EXPECT_TRUE(t->YourPlayChanged);
    EXPECT_EQ(window->LAB_AllRuns[TFM_YourPlay::Decisions]->text(), "0");
    EXPECT_EQ(window->LAB_Summary->text(), "No hold has been judged yet.");
}

TEST(YourPlay, TheWindowFollowsTheZoomWithCardsInWholeBlocks) {
    TablePlay t(500);
    t.LoadDisplay();
    PlaySomeHands(t);
    t.Key('p');
    TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_NE(window, nullptr);
    const JudgedHold& m = t->YourPlay.Recent.front();
    // The zoom outlives this test's table, so the destructor sets it back to 1 even when an ASSERT
    // leaves the test early.
    struct ZoomBack {
        ~ZoomBack() { SetZoom(1); }
    } back;
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        EXPECT_EQ(window->size(), QSize(440, 500) * zoom);
        EXPECT_EQ(window->BT_Close->geometry(),
                  QRect(QPoint(303, 448) * zoom, QSize(105, 25) * zoom));
        EXPECT_EQ(window->LST_Mistakes->width(), MistakeList::ListWidth * zoom);
        // One row is grabbed: five cards at a step of 42 make 210 across, and 72 is its height,
        // both times the zoom.
        const QImage row = window->LST_Mistakes->grab(QRect(0, 0, 210 * zoom, 72 * zoom))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
        const QImage card = t.Picture(m.Cards[2]).convertToFormat(QImage::Format_RGB32);
        const int left = (4 + 42 * 2) * zoom;
        // Every pixel of the card must appear as a square block of zoom by zoom equal pixels. At
        // zoom 3 the columns 0, 1 and 2 all read card column 0, and column 3 reads column 1;
        // smooth scaling would blend them and fail. ASSERT stops at the first difference, out of
        // 117 * 150 pixels at that zoom.
        for (int y = 0; y < 50 * zoom; ++y)
            for (int x = 0; x < 39 * zoom; ++x)
                ASSERT_EQ(row.pixel(left + x, 4 * zoom + y), card.pixel(x / zoom, y / zoom))
                    << x << "," << y;
    }
}

} // namespace
