/*
 * Shows a strategy as a scrolling list of rows, with a rule above it and the returns below.
 * ShowChart stores the game, the joker and the card pictures, has Retranslate fill the window when
 * one of them changed, and then marks and scrolls to the row that MarkedRow finds for the hand.
 * Retranslate must run before MarkedRow, because for three deals it sets Rows, which turns a line
 * of the strategy into a row of the list. A language change runs Retranslate too.
 */
#include "game/advice/tfm_strategy.h"

#include "game/advice/chart_list.h"
#include "game/advice/strategy_rows.h"
#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "rules/hold_evaluator.h"
#include "rules/pay_table.h"
#include "rules/shipped_charts.h"
#include "rules/shipped_three_deal_charts.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr int FormWidth = 520;
// Twice this still fits a screen 1080 pixels high.
constexpr int FormHeight = 500;
constexpr int ListTop = 100;
constexpr int FiguresHeight = 44;
// 500 - 16 - 36 - 44 - 4 = 400: the figures end at 444, 4 above the button's top at 448, and the
// list above them ends at 394.
constexpr int FiguresTop = FormHeight - 16 - 36 - FiguresHeight - 4;

// Takes a fraction and shows four decimals, so 0.995432 becomes 99.5432 %.
QString Percent(double share) {
    return InterfaceLanguage::Decimal(share * 100, 4) + QStringLiteral(" %");
}

} // namespace

// The texts are not set here: they depend on the game, which ShowChart brings.
TFM_Strategy::TFM_Strategy(QWidget* owner) : QWidget(owner, Qt::Window) {
    SetDesignedFixedSize(this, FormWidth, FormHeight);
    SetDesignedFont(this, SansFont(13));
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    connect(BT_Close, &QPushButton::clicked, this, &QWidget::close);
    FitOnScreen(this);
}

void TFM_Strategy::CreateControls() {
    Panel1 = new QFrame(this);
    Place(Panel1, 8, 8, FormWidth - 16, FormHeight - 16);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FillBackground(Panel1, QApplication::palette().color(QPalette::Button));

    LAB_Caption = new QLabel(Panel1);
    Place(LAB_Caption, 16, 8, FormWidth - 48, 18);
    SetDesignedFont(LAB_Caption, SansFont(13, true));
    LAB_Rule = new QLabel(Panel1);
    Place(LAB_Rule, 16, 28, FormWidth - 48, ListTop - 32);
    LAB_Rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LAB_Rule->setWordWrap(true);
    SetDesignedFont(LAB_Rule, SansFont(11));

    SCR_Lines = new QScrollArea(Panel1);
    Place(SCR_Lines, 8, ListTop, FormWidth - 32, FiguresTop - ListTop - 6);
    SCR_Lines->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SCR_Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SCR_Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Made without a parent, since setWidget hands it to the scroll area, which then owns and
    // deletes it.
    LST_Lines = new ChartList;
    SCR_Lines->setWidget(LST_Lines);

    LAB_Figures = new QLabel(Panel1);
    Place(LAB_Figures, 16, FiguresTop, FormWidth - 48, FiguresHeight);
    LAB_Figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LAB_Figures->setWordWrap(true);
    SetDesignedFont(LAB_Figures, SansFont(11, true));
    SetColour(LAB_Figures, QPalette::WindowText, QColor::fromRgb(NavyColour));

    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    Place(BT_Close, FormWidth - 16 - 16 - 105, FormHeight - 16 - 36, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
}

void TFM_Strategy::ShowChart(bool joker, StrategyGame game, const QImage& cardsBitmap,
                             const std::optional<StrategyHand>& hand) {
    // Filling rebuilds the whole list, so it is skipped while nothing changed. Filled forces it
    // the first time, when the members still hold defaults that a call could match. The cache key
    // compares the pictures without reading pixels: copies that share their data have the same
    // key.
    if (!Filled || joker != Joker || game != Game ||
        cardsBitmap.cacheKey() != CardsBitmap.cacheKey()) {
        Filled = true;
        Joker = joker;
        Game = game;
        CardsBitmap = cardsBitmap;
        Retranslate();
    }
    // Looked up on each call, even when the list stays as it was, because the hand changes more
    // often than the game. Without a hand the -1 goes to SetMarked as well.
    const auto [row, kind] = hand ? MarkedRow(*hand) : std::pair{-1, -1};
    LST_Lines->SetMarked(row);
    // With no row to show, the list stays scrolled where it is.
    if (row < 0)
        return;
    // RowTop is in design units and the scroll area in screen pixels, hence Zoomed. Tops of 180
    // and 200 give a middle of 190, which is 380 at double size.
    const int middle = Zoomed(this, (LST_Lines->RowTop(row) + LST_Lines->RowTop(row + 1)) / 2);
    // A margin of half the viewport brings the middle of the row to the centre, as far as the ends
    // of the list allow.
    SCR_Lines->ensureVisible(0, middle, 0, SCR_Lines->viewport()->height() / 2);
    // The kind of hand over the line too, where both fit.
    if (kind >= 0 && Zoomed(this, LST_Lines->RowTop(row + 1) - LST_Lines->RowTop(kind)) <=
                         SCR_Lines->viewport()->height()) {
        // First scrolls up to the kind's row if it is hidden, then just far enough to have the
        // whole marked row in view. As both fit the viewport, the second step need not push the
        // first row out again.
        SCR_Lines->ensureVisible(0, Zoomed(this, LST_Lines->RowTop(kind)), 0, 0);
        SCR_Lines->ensureVisible(
            0, middle, 0, Zoomed(this, LST_Lines->RowTop(row + 1) - LST_Lines->RowTop(row)) / 2);
    }
}

std::pair<int, int> TFM_Strategy::MarkedRow(const StrategyHand& hand) const {
    // The pay sums of the next deal break ties between holds alike in ranks, as the figures
    // count them.
    const HoldOutcomes outcomes = EvaluateHolds(GameDrawCounts(Joker ? 53 : 52), hand.Cards,
                                                hand.Used, MultipliersOf(BuiltInPayTable()));
    // One sum for each way to hold some of five cards: 2 to the fifth is 32.
    std::array<std::int64_t, 32> paySums{};
    for (std::size_t m = 0; m < paySums.size(); ++m)
        paySums[m] = outcomes[m].PaySum;
    // Both two-deal cases end here. Their list is filled from the chart's lines alone, so the line
    // number is the row, and HOLD AGAIN? has no row in it.
    if (Game != StrategyGame::ThreeDeals)
        return {hand.HoldAgain ? -1
                               : ChartHold(ShippedChart(Joker).Lines, hand.Cards, &paySums).Line,
                -1};
    const ThreeDealChart& chart = ShippedThreeDealChart(Joker).Chart;
    if (hand.HoldAgain) {
        const HoldAgainChoice choice = HoldAgainByTable(chart.HoldAgain, hand.Cards, &paySums);
        // Must come before KindLine is indexed: cast to std::size_t, a row of -1 would become a
        // huge index.
        if (choice.Row < 0)
            return {-1, -1};
        return {Rows.RowOf(choice), Rows.KindLine[static_cast<std::size_t>(choice.Row)]};
    }
    const int line = ChartHold(chart.FirstHold.Lines, hand.Cards, &paySums).Line;
    return {line < 0 ? -1 : Rows.FirstHoldLine + line, -1};
}

void TFM_Strategy::Retranslate() {
    setWindowTitle(tr("Strategy"));
    if (Game == StrategyGame::ThreeDeals) {
        const ThreeDealChart& chart = ShippedThreeDealChart(Joker).Chart;
        LAB_Caption->setText(Joker ? tr("Strategy for three deals, 53 cards with the joker")
                                   : tr("Strategy for three deals, 52 cards"));
        LAB_Rule->setText(
            tr("At the first hold, hold the cards of the first line your hand shows: a line of "
               "several takes them in the order it names them, and where one shows twice, hold "
               "the higher cards. At HOLD AGAIN?, under what your hand made, deal again holding "
               "the first line it shows, or collect. Beside each line: how often it decides the "
               "hand, and what it costs per first stake against perfect play."));
        // Kept as a member because MarkedRow needs the positions of exactly the rows that the list
        // now shows.
        Rows = StrategyRows(chart);
        LST_Lines->SetRows(Rows.Rows, CardsBitmap);
        const DrawCounts& counts = GameDrawCounts(Joker ? 53 : 52);
        // The three returns split the cost in two steps: perfect less first is the chart's share,
        // first less both the table's. Values of 0.990, 0.988 and 0.987 give 0.002 and 0.001.
        // These are per first stake, while the two percentages are per credit staked, so the costs
        // need not equal the difference of the percentages.
        const ThreeDealReturn perfect = ThreeDealReturnOf(counts, chart.Perfect);
        const ThreeDealReturn first = ThreeDealReturnOf(counts, chart.ChartFirst);
        const ThreeDealReturn both = ThreeDealReturnOf(counts, chart.ByChart);
        LAB_Figures->setText(
            tr("Following the chart and the table returns %1 per credit staked, perfect play %2. "
               "Per first stake the chart costs %3, and the table %4 more.")
                .arg(Percent(both.PerCreditStaked()), Percent(perfect.PerCreditStaked()),
                     ShareText(perfect.Value - first.Value, 5),
                     ShareText(first.Value - both.Value, 5)));
    } else {
        const StrategyChart& chart = ShippedChart(Joker);
        LAB_Caption->setText(Joker ? tr("Strategy chart for two deals, 53 cards with the joker")
                                   : tr("Strategy chart for two deals, 52 cards"));
        QString rule = tr("Hold the cards of the first line your hand shows: a line of several "
                          "takes them in the order it names them, and where one shows twice, "
                          "hold the higher cards. The line of the hand on the table is marked. "
                          "Beside each line: how often it decides the hand, and what it costs "
                          "per stake against perfect play.");
        if (Game == StrategyGame::TwoDealHand)
            rule += u' ' + tr("This hand has too few credits for a third deal: it is one of two "
                              "deals, and this chart is its own.");
        LAB_Rule->setText(rule);
        // Drops the row positions of a three-deal list shown before, which do not fit this one.
        Rows = {};
        LST_Lines->SetRows(ChartRows(chart), CardsBitmap);
        // The cost is the difference of the two sums paid over the chart's share: 995 less 990
        // over 1000 would show as 0.5000 %.
        LAB_Figures->setText(
            tr("Following the chart returns %1 per stake, perfect play %2: the chart costs %3.")
                .arg(Percent(chart.Return()), Percent(chart.PerfectReturn()),
                     Percent(static_cast<double>(chart.PerfectPaid - chart.ChartPaid) /
                             chart.Share())));
    }
    BT_Close->setText(tr("&Ok"));
}

// A plain QWidget does not close on Escape as a QDialog does. With a modifier held, the key goes
// on to the base class.
void TFM_Strategy::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
