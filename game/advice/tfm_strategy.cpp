#include "game/advice/tfm_strategy.h"

#include "game/advice/chart_list.h"
#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "rules/shipped_charts.h"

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
constexpr int FiguresTop = FormHeight - 16 - 36 - 44;

QString Percent(double share, int decimals) {
    return InterfaceLanguage::Decimal(share * 100, decimals) + QStringLiteral(" %");
}

} // namespace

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
    LST_Lines = new ChartList;
    SCR_Lines->setWidget(LST_Lines);

    LAB_Figures = new QLabel(Panel1);
    Place(LAB_Figures, 16, FiguresTop, FormWidth - 48, 40);
    LAB_Figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LAB_Figures->setWordWrap(true);
    SetDesignedFont(LAB_Figures, SansFont(12, true));
    SetColour(LAB_Figures, QPalette::WindowText, QColor::fromRgb(NavyColour));

    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    Place(BT_Close, FormWidth - 16 - 16 - 105, FormHeight - 16 - 36, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
}

void TFM_Strategy::ShowChart(bool joker, bool threeDeals, const QImage& cardsBitmap,
                             const std::optional<Hand>& hand) {
    if (!Filled || joker != Joker || threeDeals != ThreeDeals ||
        cardsBitmap.cacheKey() != CardsBitmap.cacheKey()) {
        Filled = true;
        Joker = joker;
        ThreeDeals = threeDeals;
        CardsBitmap = cardsBitmap;
        Retranslate();
    }
    const int line = hand ? ChartHold(ShippedChart(Joker).Lines, *hand).Line : -1;
    LST_Lines->SetMarked(line);
    if (line >= 0)
        SCR_Lines->ensureVisible(
            0, Zoomed(this, ChartList::RowHeight * line + ChartList::RowHeight / 2), 0,
            SCR_Lines->viewport()->height() / 2);
}

void TFM_Strategy::Retranslate() {
    setWindowTitle(tr("Strategy"));
    const StrategyChart& chart = ShippedChart(Joker);
    LAB_Caption->setText(Joker ? tr("Strategy chart for two deals, 53 cards with the joker")
                               : tr("Strategy chart for two deals, 52 cards"));
    QString rule = tr("Hold the cards of the first line your hand shows: a line of several takes "
                      "them in the order it names them, and where one shows twice, hold the "
                      "higher cards. The line of the hand on the table is marked. Beside each "
                      "line: how often it decides the hand, and what it costs per stake against "
                      "perfect play.");
    if (ThreeDeals)
        rule += u' ' + tr("With a third deal to follow, the first hold plays otherwise: this "
                          "chart is for the hands of two deals.");
    LAB_Rule->setText(rule);
    LST_Lines->SetChart(chart, CardsBitmap);
    LAB_Figures->setText(
        tr("Following the chart returns %1 per stake, perfect play %2: the chart costs %3.")
            .arg(Percent(chart.Return(), 4), Percent(chart.PerfectReturn(), 4),
                 Percent(static_cast<double>(chart.PerfectPaid - chart.ChartPaid) / chart.Share(),
                         4)));
    BT_Close->setText(tr("&Ok"));
}

void TFM_Strategy::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
