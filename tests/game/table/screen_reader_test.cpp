// What a screen reader hears of the table and the dialogs, read through Qt's accessibility.

#include "game/dialogs/tfm_player.h"
#include "game/dialogs/upper_case_edit.h"
#include "rules/card_text.h"
#include "tests/support/table_play.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTableWidget>

namespace {

// The object must have an accessible interface, as widgets do, because the result is used at once.
QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// The card names come from the rules code, so the tests below check how the list is put together
// and not the wording of a card.
QString Spoken(CardCode card) {
    return QString::fromStdString(CardName(card));
}

TEST(ScreenReader, HearsTheCardsHoldsDisplaysAndCreditsBeforeAndAfterADeal) {
    TablePlay t(100);
    t.LoadDisplay();
    // The two rows of the display are heard as one text, joined by a blank.
    t->ShowLedPair(QStringLiteral("WELCOME TO"), QStringLiteral("GRAND LUNVEX"));
    EXPECT_EQ(Name(t->IM_Cards), "No card; No card; No card; No card; No card");
    EXPECT_EQ(Description(t->IM_Cards), "Cards");
    EXPECT_EQ(Name(t->IM_Display), "WELCOME TO GRAND LUNVEX");
    EXPECT_EQ(Description(t->IM_Display), "Message display");
    // The status display has shown nothing yet, so its name is empty.
    EXPECT_EQ(Name(t->IM_Display1), "");
    EXPECT_EQ(Name(t->LAB_Credits), "Credits: 100");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(Name(t->HoldButtons[slot]), QStringLiteral("Hold card %1").arg(slot + 1));
        EXPECT_EQ(Description(t->HoldButtons[slot]), "Not held");
    }
    EXPECT_EQ(Name(t->BT_Bet10), "Bet10");

    // The seed gives a first hand that wins nothing, which the end of this test relies on.
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == 0; });
    TablePlay::Click(t->BT_Bet);
    EXPECT_EQ(Name(t->IM_Display), "MAKE YOUR BET BET=01");
    EXPECT_EQ(Name(t->LAB_Credits), "Credits: 99");
    TablePlay::Click(t->BT_Deal);
    // Slot 2 belongs to button BT_H3, as slots count from 0 and buttons from 1.
    t.Hold(2);
    QStringList cards;
    // The held mark belongs to its own card, and the cards are parted by semicolons because the
    // mark itself brings a comma.
    for (int slot = 0; slot < 5; ++slot)
        cards << Spoken(t->Cards[slot]) + (slot == 2 ? ", held" : "");
    EXPECT_EQ(Name(t->IM_Cards), cards.join("; "));
    EXPECT_EQ(Description(t->BT_H3), "Held");
    EXPECT_EQ(Description(t->BT_H2), "Not held");

    // Slot 2 is held already, and a second press would let it go. With all five held, the next
    // deal changes no card, so the losing hand is sure to lose.
    for (int slot : {0, 1, 3, 4})
        t.Hold(slot);
    TablePlay::Click(t->BT_Deal);
    EXPECT_EQ(Name(t->IM_Display1), "YOU LOSE");
    EXPECT_EQ(Description(t->IM_Display1), "Status display");
    EXPECT_FALSE(Name(t->IM_Cards).contains("held")) << "holds end with the hand";
}

TEST(ScreenReader, HearsThePlayerDialogsFieldsAndWhatEachOptionDoes) {
    TFM_Player dialog;
    dialog.ED_Player->setText(QStringLiteral("BOB"));
    EXPECT_EQ(Name(dialog.ED_Player), "Player name");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.ED_Player)->text(QAccessible::Value),
              "BOB");
    // The options are counted from 1, as in the names CBX_Opt1 to CBX_Opt3.
    for (int n = 1; n <= 3; ++n) {
        QCheckBox* box = dialog.OptionBoxes[n];
        EXPECT_EQ(Name(box), box->text());
        EXPECT_FALSE(box->toolTip().isEmpty()) << box->text().toStdString();
        // The description is the tool tip, so one text serves both the eye and the ear. The test
        // before it makes sure that two empty texts do not pass as equal.
        EXPECT_EQ(Description(box), box->toolTip());
    }
    EXPECT_TRUE(dialog.CBX_Opt1->toolTip().contains("joker"));
    EXPECT_TRUE(dialog.CBX_Opt2->toolTip().contains("third deal"));
    EXPECT_TRUE(dialog.CBX_Opt3->toolTip().contains("half"));
    EXPECT_EQ(Name(dialog.BT_Play), "Play Lunvex");
}

TEST(ScreenReader, HearsTheStatisticsFigures) {
    TFM_Stats stats;
    // The figures fill the labels in order: the first, 40, goes to LAB_S0 and the last, -17, to
    // LAB_S4 with its sign.
    stats.ShowStats(QStringLiteral("BOB"), BuiltInPayTable(), {40, 12, 3, 20, -17});
    EXPECT_EQ(Name(stats.LAB_S0), "High Score: 40");
    EXPECT_EQ(Name(stats.LAB_S4), "Earnings: -17");
    EXPECT_EQ(Name(stats.GRD_Stats3), "Hit counts");
}

} // namespace
