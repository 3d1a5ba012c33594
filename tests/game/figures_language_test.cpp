// The figures of the game's windows in the desktop's language: run by ctest under an Italian
// desktop, where they take a decimal comma, and an English one, where they keep the point.

#include "game/advice/choice_text.h"
#include "game/advice/tfm_strategy.h"
#include "game/advice/tfm_your_play.h"
#include "platform/interface_language.h"
#include "tests/support/table_play.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString Dist = QStringLiteral(LUNVEX_DIST_DIR "/");

struct DesktopLanguage {
    DesktopLanguage() {
        InterfaceLanguage::Install(
            InterfaceLanguage::FromDesktop(InterfaceLanguage::Available(Dist, "lunvex")), Dist,
            {"lunvex"});
    }
    ~DesktopLanguage() { InterfaceLanguage::Install(InterfaceLanguage::Source, {}, {}); }
};

bool Italian() {
    return qEnvironmentVariable("LANG").startsWith(u"it");
}

// Every figure of text has the desktop's decimal sign, and there is at least one.
void ExpectDecimals(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    static const QRegularExpression point("\\d\\.\\d"), comma("\\d,\\d");
    EXPECT_EQ(text.contains(point), !Italian());
    EXPECT_EQ(text.contains(comma), Italian());
}

} // namespace

TEST(FiguresLanguage, TheAdviceYourPlayAndAboutWriteTheDesktopsDecimals) {
    const DesktopLanguage language;
    TablePlay t(500);
    t.LoadDisplay();
    EXPECT_EQ(t->BT_Deal->text(), Italian() ? "&Dai" : "&Deal");

    // A hand of nothing: its best hold pays a fraction of the stake.
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == 0; });
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsHolding);
    t.Key('a');
    ExpectDecimals(t->LedTexts[2]);

    // Every card drawn: a mistake, with its cost.
    t.Key('a');
    TablePlay::Click(t->BT_Deal);
    if (t->State == tsDoubleOffer)
        TablePlay::Click(t->BT_Collect);
    t.Key('p');
    TFM_YourPlay* window = t->FM_YourPlay;
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->LAB_AllRuns[TFM_YourPlay::Mistakes]->text(), "1");
    for (const auto row : {TFM_YourPlay::CostStakes, TFM_YourPlay::CostCredits,
                           TFM_YourPlay::PlayedRate, TFM_YourPlay::BestRate})
        ExpectDecimals(window->LAB_AllRuns[row]->text());
    ExpectDecimals(window->LAB_Summary->text());
    const JudgedHold& mistake = t->YourPlay.Recent.front();
    ExpectDecimals(PlayedText(mistake));
    ExpectDecimals(BestText(mistake));
    EXPECT_EQ(CostText(1e-6, 3), Italian() ? "< 0,001" : "< 0.001");

    TFM_Strategy strategy(nullptr);
    strategy.ShowChart(false, StrategyGame::TwoDeals, t->CardsBitmap, std::nullopt);
    ExpectDecimals(strategy.LAB_Figures->text());

    // The shipped return of the three-deal game.
    TablePlay threeDeals(10, false, true);
    ExpectDecimals(threeDeals->PerfectPlayText());
}
