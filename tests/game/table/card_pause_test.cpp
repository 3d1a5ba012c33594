// The pause before each drawn card as the player sees it: nothing on the table changes its
// look, and no click or key reaches a handler until the cards are out.
#include "platform/input_block.h"
#include "tests/support/modal_closer.h"
#include "tests/support/table_play.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pixels of every button and of the credit counter, as they are on screen.
std::vector<QImage> Look(const TablePlay& t) {
    std::vector<QWidget*> parts{t->Label5, t->Bevel1, t->LAB_Credits};
    for (QPushButton* button : t->PAN_Main->findChildren<QPushButton*>())
        parts.push_back(button);
    std::vector<QImage> look;
    for (QWidget* part : parts)
        look.push_back(part->grab().toImage());
    return look;
}

// Pixels of the lit lamp's yellow letters on a button.
int LitPixels(QPushButton* button) {
    const QImage image = button->grab().toImage();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) == qRgb(255, 255, 0);
    return lit;
}

TEST(CardPause, TheTableLooksAsBeforeAndTakesNoInput) {
    TablePlay t(30);
    t.LoadDisplay();
    // Activation gives the focus a first button of its own; let that happen before the deal.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    t.Hold(0);
    t.Hold(2);
    ASSERT_GT(LitPixels(t->BT_H1), 0);
    t->XDelayFlag = true;
    t->XDelayTime = 150;
    // The click on Deal gives it the focus, as any click does.
    t->BT_Deal->setFocus();
    const std::vector<QImage> before = Look(t);
    const Hand kept = t->Cards;
    ModalCloser closer;

    bool fired = false;
    std::vector<QImage> during;
    QTimer::singleShot(60, [&] {
        fired = true;
        during = Look(t);
        for (QPushButton* button : {t->BT_H2, t->BT_H1, t->BT_Deal, t->BT_Info, t->BT_Stats})
            TablePlay::Click(button);
        for (char key : {'4', '3', 'd', 'i', 's', 'a'})
            t.Key(key);
        t.Key('i', Qt::AltModifier);
    });
    TablePlay::Click(t->BT_Deal);
    ASSERT_TRUE(fired);
    ASSERT_EQ(during.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(during[i], before[i]) << "control " << i;
    }
    EXPECT_EQ(closer.Closed, 0) << "no dialog opened";
    EXPECT_EQ(t->TotalHands, 1) << "the hand ended once, with the holds of before the pause";
    EXPECT_EQ(t->Cards[0], kept[0]);
    EXPECT_EQ(t->Cards[2], kept[2]);
    EXPECT_FALSE(t->AdviceShown);
    EXPECT_FALSE(t->PanelBlock->Blocked());
}

TEST(CardPause, APickedCardsLampIsLitWhileTheCardsTurn) {
    TablePlay t(30);
    t.LoadDisplay();
    DealWin(t, 2, JacksOrBetter);
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsPickCard);
    t->XDelayFlag = true;
    t->XDelayTime = 100;
    int lit = 0;
    QTimer::singleShot(40, [&] { lit = LitPixels(t->BT_H3); });
    TablePlay::Click(t->BT_H3);
    EXPECT_GT(lit, 0);
}

} // namespace
