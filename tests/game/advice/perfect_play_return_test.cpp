#include "game/advice/perfect_play_return.h"
#include "game/dialogs/tfm_about.h"
#include "rules/three_deal_returns.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(PerfectPlayReturn, IsWorkedOutOnceInTheBackgroundAndKept) {
    TablePlay t(30, true);
    EXPECT_TRUE(t->PerfectPlayText().contains("being worked out"));
    t->StartPerfectPlayReturn();
    int known = 0;
    t->PerfectReturn->Known = [&] { ++known; };
    // The table goes on answering meanwhile.
    TablePlay::Click(t->BT_Bet);
    EXPECT_EQ(t->Stake, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->PerfectReturn->Result().has_value(); }, 60000));
    EXPECT_EQ(known, 1);
    t->StartPerfectPlayReturn();
    QTest::qWait(50);
    EXPECT_EQ(known, 1) << "a second start works nothing out again";
    // The joker deck and the built-in pay table, as lvodds prints it.
    EXPECT_NEAR(*t->PerfectReturn->Result(), 1.49799908, 1e-8);
    EXPECT_EQ(t->PerfectPlayText(), "Perfect play returns 149.80 %\n(with the joker, two deals)");
}

// The three-deal game's figure is the one the build ships, for the built-in pay table; while
// it is not known, the box says that its figure is the two-deal game's.
TEST(PerfectPlayReturn, OfThreeDealsIsTheShippedFigureOrSaysItIsThatOfTwo) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "joker" : "52 cards");
        TablePlay t(30, joker, true);
        t->StartPerfectPlayReturn();
        const QString deck = joker ? "with the joker" : "52 cards";
        if (const auto known = KnownThreeDealReturn(joker)) {
            EXPECT_EQ(t->PerfectReturn, nullptr) << "nothing to work out";
            EXPECT_EQ(t->PerfectPlayText(),
                      QString("Perfect play returns %1 %\nper credit staked (%2, three "
                              "deals);\na third deal in %3 % of hands")
                          .arg(known->PerCreditStaked() * 100, 0, 'f', 2)
                          .arg(deck)
                          .arg(known->ThirdDealShare * 100, 0, 'f', 1));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return t->PerfectReturn->Result().has_value(); }, 60000));
        EXPECT_EQ(t->PerfectPlayText(),
                  QString("Perfect play returns %1 %\nin the game of two deals (%2);\nthe "
                          "three-deal figure is not known")
                      .arg(joker ? "149.80" : "102.83", deck));
    }
}

TEST(PerfectPlayReturn, ALeavingTableWaitsForTheAnalysis) {
    // Destroyed at once: the worker must not outlive the objects it writes to.
    TablePlay t(30);
    t->StartPerfectPlayReturn();
}

TEST(PerfectPlayReturn, TheAboutBoxStatesItAndTakesItUpWhileOpen) {
    TablePlay t(30);
    QString before, after;
    bool known = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TFM_About*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        before = box->LAB_Return->text();
        known = QTest::qWaitFor([&] { return t->PerfectReturn->Result().has_value(); }, 60000);
        QTest::qWait(10);
        after = box->LAB_Return->text();
        QTest::mouseClick(box->BT_Close, Qt::LeftButton);
    });
    QTest::mouseClick(t->BT_Info, Qt::LeftButton);
    EXPECT_TRUE(known);
    EXPECT_TRUE(before.contains("being worked out")) << before.toStdString();
    EXPECT_EQ(after, "Perfect play returns 102.83 %\n(52 cards, two deals)");
}

} // namespace
