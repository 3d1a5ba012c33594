/*
 * Builds a dialog of two line charts with their axis figures and the sentences that put them into
 * words. ShowHowAmIDoing copies its arguments into members, keeping just the hands of the current
 * game, and Show derives both charts and their texts from those members. A language change goes
 * through Retranslate, which calls Show again, so the caller need not hand over the data a second
 * time. The constructor creates the controls first, because Retranslate writes into them.
 */
#include "game/advice/tfm_how_am_i_doing.h"

#include "game/advice/figure_window.h"

#include "game/dialogs/dialog_pictures.h"
#include "game/display/line_chart.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "rules/known_hand_ends.h"
#include "rules/return_track.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FormWidth = 480;
constexpr int FormHeight = 420;
// The axis figures start at 8 and are ChartLeft - 12 = 60 wide, so they end at 68, 4 short of the
// chart.
constexpr int ChartLeft = 72, ChartWidth = 376;
constexpr QRgb PaidColour = 0xFF000080;
constexpr QRgb BestColour = 0xFFC00000;

QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, Qt::Alignment align,
                  const QFont& font) {
    return MakeFigureLabel(parent, QRect(x, y, w, h), align, font);
}

// A no-break space keeps the sign with its figure at the end of a line.
QString Percent(double rate) {
    return InterfaceLanguage::Decimal(rate * 100, 1) + QChar(0x00A0) + u'%';
}

// Groups the digits as the default locale does, since a QLocale built without arguments takes that
// one.
QString Count(std::int64_t n) {
    return QLocale().toString(static_cast<qlonglong>(n));
}

// Hands count as one game when the joker and the number of deals agree; a difference in other
// options does not keep a hand out of the figures.
bool SameGame(const GameOptions& a, const GameOptions& b) {
    return a[UseJokers] == b[UseJokers] && a[ThreeDeals] == b[ThreeDeals];
}

} // namespace

TFM_HowAmIDoing::TFM_HowAmIDoing(QWidget* owner) : QDialog(owner) {
    CreateControls();
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::accept);
    FitOnScreen(this);
}

void TFM_HowAmIDoing::CreateControls() {
    Panel1 = MakeFigurePanel(this, FormWidth, FormHeight);

    LAB_Game = MakeLabel(Panel1, 16, 8, FormWidth - 48, 16, Qt::AlignLeft | Qt::AlignVCenter,
                         SansFont(12, true));
    CHT_Return = new LineChart(Panel1, ChartWidth, 140);
    Place(CHT_Return, ChartLeft, 30, ChartWidth, 140);
    const auto axis = [this](int y) {
        return MakeNavyFigure(Panel1, QRect(8, y, ChartLeft - 12, 14));
    };
    LAB_ReturnTop = axis(30);
    // The figure is 14 high, so a top of 30 + 140 - 14 = 156 puts its lower edge level with the
    // chart's, at 170.
    LAB_ReturnBottom = axis(30 + 140 - 14);
    // Keeps the untranslated words beside their label: QT_TR_NOOP marks them for translation
    // without translating, and Retranslate sets the text in the language of the moment.
    const auto fixed = [this](QLabel* label, const char* words) {
        FixedWords.emplace_back(label, words);
        return label;
    };
    LAB_Key = fixed(MakeLabel(Panel1, ChartLeft, 174, ChartWidth, 44, Qt::AlignLeft | Qt::AlignTop,
                              SansFont(11)),
                    QT_TR_NOOP("Blue: what your cards paid per credit staked. Red: what perfect "
                               "play's decisions return on the same cards. Grey: where luck "
                               "alone takes perfect play 95 times in 100."));
    LAB_Key->setWordWrap(true);
    LAB_Summary = MakeLabel(Panel1, 16, 220, FormWidth - 48, 46, Qt::AlignLeft | Qt::AlignTop,
                            SansFont(12, true));
    LAB_Summary->setWordWrap(true);
    LAB_Credits = MakeLabel(Panel1, 16, 268, FormWidth - 48, 16, Qt::AlignLeft | Qt::AlignVCenter,
                            SansFont(12, true));
    CHT_Credits = new LineChart(Panel1, ChartWidth, 70);
    Place(CHT_Credits, ChartLeft, 288, ChartWidth, 70);
    LAB_CreditsTop = axis(288);
    LAB_CreditsBottom = axis(288 + 70 - 14);

    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    // (480 - 16 - 105) / 2 = 179 centres the button in a width of 464, the form's less 16.
    Place(BT_Close, (FormWidth - 16 - 105) / 2, FormHeight - 16 - 33, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
}

void TFM_HowAmIDoing::Retranslate() {
    for (const auto& [label, words] : FixedWords)
        label->setText(tr(words));
    BT_Close->setText(tr("&Ok"));
    // Until ShowHowAmIDoing has set a name there is nothing to draw. After that the sentences and
    // figures are built again, as they hold translated words and localised numbers.
    if (!Player.isEmpty())
        Show();
}

void TFM_HowAmIDoing::ShowHowAmIDoing(const QString& playerName, const std::vector<HandLine>& hands,
                                      const GameOptions& current,
                                      const std::vector<std::int32_t>& credits) {
    Player = playerName;
    // The filter keeps the hands in the order they came. The credits below are taken whole,
    // without regard to the game.
    Hands.clear();
    for (const HandLine& hand : hands)
        if (SameGame(hand.Options, current))
            Hands.push_back(hand);
    Current = current;
    Credits = credits;
    Show();
}

void TFM_HowAmIDoing::Show() {
    setWindowTitle(tr("%1 - how am I doing").arg(Player));
    const bool joker = Current[UseJokers], three = Current[ThreeDeals];
    // The deviation comes from the hand ends known for this joker and deal choice under the
    // built-in pay table, not from the player's own results.
    const double deviation =
        SpreadOf(KnownHandEnds(joker, three), MultipliersOf(BuiltInPayTable())).Deviation;
    const std::vector<ReturnPoint> track = ReturnTrack(Hands, deviation);
    //: Above the chart: "52 cards, two deals: your return over 340 hands judged".
    LAB_Game->setText(tr("%1, %2: your return over %3 hands judged")
                          .arg(joker ? tr("53 cards with the joker") : tr("52 cards"),
                               three ? tr("three deals") : tr("two deals"),
                               Count(static_cast<std::int64_t>(track.size()))));
    // Each gets one entry per point of the track, so the same index means the same hand in all
    // four.
    std::vector<double> paid, best, low, high;
    // The lines set the range, at least 80 % to 120 %; a short run's band may reach past it and
    // is cut at the frame.
    double bottom = 0.8, top = 1.2;
    for (const ReturnPoint& p : track) {
        paid.push_back(p.Paid);
        best.push_back(p.Best);
        low.push_back(p.Low);
        high.push_back(p.High);
        bottom = std::min({bottom, p.Paid, p.Best});
        top = std::max({top, p.Paid, p.Best});
    }
    // Rounds outwards to whole tenths, so the lines stay inside the frame: a least value of 0.73
    // gives 0.7 and a greatest of 1.34 gives 1.4.
    bottom = std::floor(bottom * 10) / 10;
    top = std::ceil(top * 10) / 10;
    CHT_Return->SetLines(low, high, {{paid, PaidColour}, {best, BestColour}}, bottom, top);
    LAB_ReturnTop->setText(Percent(top));
    LAB_ReturnBottom->setText(Percent(bottom));
    // Without points the chart has the range 0.8 to 1.2, and back() must not be reached, as it is
    // undefined on an empty vector.
    if (track.empty()) {
        LAB_Summary->setText(tr("No hand of this game has been judged yet."));
    } else {
        const ReturnPoint& last = track.back();
        LAB_Summary->setText(
            tr("Your cards paid %1 per credit staked; perfect play's decisions return %2 on the "
               "same cards, and luck alone takes that from %3 to %4 over as many hands.")
                .arg(Percent(last.Paid), Percent(last.Best), Percent(last.Low),
                     Percent(last.High)));
    }
    // Set after both labels, whose texts it joins, so that a screen reader can tell what the chart
    // draws.
    CHT_Return->setAccessibleName(LAB_Game->text() + QStringLiteral(". ") + LAB_Summary->text());

    std::vector<double> credits(Credits.begin(), Credits.end());
    // The range takes in at least 0 to 10, so it has a height even without credits: 40, 55, 30
    // gives 0 to 55, and 4, 2 gives 0 to 10.
    double least = 0, most = 10;
    for (const double c : credits) {
        least = std::min(least, c);
        most = std::max(most, c);
    }
    CHT_Credits->SetLines({}, {}, {{credits, PaidColour}}, least, most);
    LAB_CreditsTop->setText(Count(static_cast<std::int64_t>(most)));
    LAB_CreditsBottom->setText(Count(static_cast<std::int64_t>(least)));
    LAB_Credits->setText(tr("Your credits in this run, hand by hand: %1 hands")
                             .arg(Count(static_cast<std::int64_t>(Credits.size()))));
    // The second half needs a last hand: Credits.back() is evaluated just when Credits has an
    // entry.
    CHT_Credits->setAccessibleName(
        LAB_Credits->text() +
        (Credits.empty() ? QString()
                         : tr(", now %1 credits, at most %2, at least %3.")
                               .arg(Count(Credits.back()), Count(static_cast<std::int64_t>(most)),
                                    Count(static_cast<std::int64_t>(least)))));
}

// Placed anew at each show event, as the owner may have moved since the last one.
void TFM_HowAmIDoing::showEvent(QShowEvent* event) {
    PlaceBeside(this, parentWidget());
    QDialog::showEvent(event);
}
