/*
 * Compares how often a player's hands ended in each combination with the exact shares under
 * perfect play, one game variant at a time. ShowFairPlay counts the hands by variant and final
 * combination into Counts; ShowGame reads one variant from there and writes the labels, bars and
 * verdict. ShowGame also runs when the user picks another game and, through Retranslate, when the
 * language changes, so Counts must hold all variants and not just the one shown. The controls are
 * made once and only their contents change.
 */
#include "game/advice/tfm_fair_play.h"

#include "game/advice/fair_play_text.h"
#include "game/advice/figure_window.h"
#include "game/dialogs/dialog_pictures.h"
#include "game/display/combo_names.h"
#include "game/display/share_bar.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "rules/known_hand_ends.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <numeric>

namespace {

// Designed pixels. Combination rows start at RowsTop and follow every RowStep.
constexpr int FormWidth = 520;
constexpr int FormHeight = 400;
constexpr int RowsTop = 60;
constexpr int RowStep = 20;
constexpr int BarLeft = 128, BarWidth = 150, BarHeight = 14;

// A game by its number: bit 0 the joker, bit 1 three deals.
bool Joker(int game) {
    return (game & 1) != 0;
}
bool ThreeDealGame(int game) {
    return (game & 2) != 0;
}
// Gives 0 to 3: 0 is 52 cards with two deals, 3 the joker with three deals. The number serves as
// index into Counts, as place in the game list and as that item's data, so the three must agree.
int GameOf(const GameOptions& options) {
    return (options[UseJokers] ? 1 : 0) | (options[ThreeDeals] ? 2 : 0);
}

QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, Qt::Alignment align,
                  const QFont& font) {
    return MakeFigureLabel(parent, QRect(x, y, w, h), align, font);
}

QLabel* MakeFigure(QWidget* parent, int x, int y, int w) {
    return MakeNavyFigure(parent, QRect(x, y, w, 16));
}

} // namespace

TFM_FairPlay::TFM_FairPlay(QWidget* owner) : QDialog(owner) {
    // The controls must exist before Retranslate, which writes to them.
    CreateControls();
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::accept);
    // activated comes only from the user's choice and not from setCurrentIndex, so the call of
    // that in ShowGame does not lead back here.
    connect(CBX_Game, &QComboBox::activated, this,
            [this](int index) { ShowGame(CBX_Game->itemData(index).toInt()); });
    FitOnScreen(this);
}

void TFM_FairPlay::CreateControls() {
    Panel1 = MakeFigurePanel(this, FormWidth, FormHeight);

    CBX_Game = new QComboBox(Panel1);
    Place(CBX_Game, 16, 10, 320, 22);
    SetDesignedFont(CBX_Game, SansFont(13));
    // Added without text, since ShowGame writes the names with their counts of hands. The item's
    // index equals its game number.
    for (int game = 0; game < Games; ++game)
        CBX_Game->addItem(QString(), game);

    const QFont bold = SansFont(11, true);
    // Keeps each label with its untranslated words, so that Retranslate can translate them afresh.
    // Only the pointer is kept, so the words must be string literals; QT_TR_NOOP marks them for
    // translation without translating here.
    const auto fixed = [this](QLabel* label, const char* words) {
        FixedWords.emplace_back(label, words);
        return label;
    };
    fixed(MakeLabel(Panel1, 16, 40, 108, 16, Qt::AlignLeft | Qt::AlignVCenter, bold),
          QT_TR_NOOP("Combination"));
    fixed(MakeLabel(Panel1, BarLeft, 40, BarWidth, 16, Qt::AlignLeft | Qt::AlignVCenter, bold),
          QT_TR_NOOP("Your share"));
    const std::array<std::pair<int, const char*>, 4> headings{
        //: Column heads, each about 50 pixels wide: how many hands ended in the combination,
        //: their share of the player's hands, the exact share under perfect play, and the
        //: counts chance makes likely.
        std::pair{282, QT_TR_NOOP("Hands")},
        //: The share of the player's hands.
        std::pair{326, QT_TR_NOOP("Share")},
        //: The exact share when every hand is played perfectly.
        std::pair{380, QT_TR_NOOP("Perfect")},
        //: The counts chance makes likely over as many hands, "7-22".
        std::pair{434, QT_TR_NOOP("Likely")}};
    // The widths match the columns of figures below: 40 at 282, 56 at 434 and 50 for the other
    // two. They are chosen by position, so moving a column means changing its number in the list,
    // here and in the rows.
    for (const auto& [x, words] : headings)
        fixed(MakeLabel(Panel1, x, 40,
                        x == 434   ? 56
                        : x == 282 ? 40
                                   : 50,
                        16, Qt::AlignRight | Qt::AlignVCenter, bold),
              words);
    for (int row = 0; row < ComboCount; ++row) {
        const int y = RowsTop + RowStep * row;
        LAB_Names[row] =
            MakeLabel(Panel1, 16, y, 108, 16, Qt::AlignLeft | Qt::AlignVCenter, SansFont(11));
        BAR_Shares[row] = new ShareBar(Panel1, BarWidth, BarHeight);
        // The bar is 14 high in a line of 16, so one pixel down centres it.
        Place(BAR_Shares[row], BarLeft, y + 1, BarWidth, BarHeight);
        LAB_Counts[row] = MakeFigure(Panel1, 282, y, 40);
        LAB_Shares[row] = MakeFigure(Panel1, 326, y, 50);
        LAB_Exact[row] = MakeFigure(Panel1, 380, y, 50);
        LAB_Likely[row] = MakeFigure(Panel1, 434, y, 56);
    }
    // The verdict and the text below it follow the last row, so their places depend on ComboCount;
    // together they take 34 + 44 = 78, and the button starts at 400 - 16 - 33 = 351.
    const int verdictTop = RowsTop + RowStep * ComboCount + 4;
    LAB_Verdict = MakeLabel(Panel1, 16, verdictTop, FormWidth - 48, 32,
                            Qt::AlignLeft | Qt::AlignTop, SansFont(12, true));
    LAB_Verdict->setWordWrap(true);
    LAB_Basis = MakeLabel(Panel1, 16, verdictTop + 34, FormWidth - 48, 44,
                          Qt::AlignLeft | Qt::AlignTop, SansFont(11));
    LAB_Basis->setWordWrap(true);

    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    Place(BT_Close, (FormWidth - 16 - 105) / 2, FormHeight - 16 - 33, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
}

void TFM_FairPlay::Retranslate() {
    for (const auto& [label, words] : FixedWords)
        label->setText(tr(words));
    BT_Close->setText(tr("&Ok"));
    // The game list, the names and the verdict contain translated words too, so the whole game is
    // shown again. The index is -1 only while the list has no items.
    if (CBX_Game->currentIndex() >= 0)
        ShowGame(CBX_Game->currentData().toInt());
}

void TFM_FairPlay::ShowFairPlay(const QString& playerName, const std::vector<HandLine>& hands,
                                const GameOptions& current) {
    setWindowTitle(tr("%1 - fair play").arg(playerName));
    // The window may be filled more than once; without this, earlier hands would be counted again.
    Counts = {};
    for (const HandLine& hand : hands) {
        GameOptions options = hand.Options;
        options[PartialDoubling] = false;
        // Final is used directly as the index of the combination, so it must be below ComboCount.
        ++Counts[GameOf(options)][hand.Final];
    }
    // Opens on the game now set, even if the player has no hands in it; the figures then show "-".
    ShowGame(GameOf(current));
}

void TFM_FairPlay::ShowGame(int game) {
    const auto& counts = Counts[game];
    for (int g = 0; g < Games; ++g) {
        // The type of the starting value is the type of the sum, so the 64-bit zero keeps the
        // addition in 64 bits.
        const std::int64_t n = std::accumulate(Counts[g].begin(), Counts[g].end(), std::int64_t{0});
        //: A game in the list of the fair play window: "52 cards, two deals: 1,240 hands".
        CBX_Game->setItemText(g, tr("%1, %2: %3 hands")
                                     .arg(Joker(g) ? tr("53 cards with the joker") : tr("52 cards"),
                                          ThreeDealGame(g) ? tr("three deals") : tr("two deals"),
                                          QLocale().toString(static_cast<qlonglong>(n))));
    }
    CBX_Game->setCurrentIndex(game);
    const std::int64_t hands = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    const HandEnds& ends = KnownHandEnds(Joker(game), ThreeDealGame(game));
    std::array<double, ComboCount> shares{};
    for (int c = 0; c < ComboCount; ++c)
        shares[c] = ClassShare(ends, c);
    // Each row carries its own Class, and the loop below goes by that for the name instead of by
    // the row's position.
    const std::vector<FairPlayRow> rows = FairPlayRows(counts, shares);
    // The whole width stands for the largest share shown, so that every bar fits.
    double scale = 0;
    // Takes in the exact share, the player's share and the top of the likely band. With 100 hands,
    // an exact share of 0.20, a count of 30 and a band up to 25, the row asks for 0.30. Without
    // hands only the exact shares count, which avoids dividing by zero.
    for (const FairPlayRow& row : rows)
        scale = std::max(
            {scale, row.Share,
             hands > 0 ? static_cast<double>(std::max(row.Count, row.Band.High)) / hands : 0.0});
    for (int i = 0; i < ComboCount; ++i) {
        const FairPlayRow& row = rows[static_cast<std::size_t>(i)];
        const double share = hands > 0 ? static_cast<double>(row.Count) / hands : 0;
        LAB_Names[i]->setText(ComboName(BuiltInPayTable()[row.Class]));
        LAB_Counts[i]->setText(QLocale().toString(static_cast<qlonglong>(row.Count)));
        LAB_Shares[i]->setText(hands > 0 ? ShareText(share) : QStringLiteral("-"));
        // The exact share does not depend on the player, so it is shown even with no hands.
        LAB_Exact[i]->setText(ShareText(row.Share));
        LAB_Likely[i]->setText(hands > 0
                                   ? QStringLiteral("%1-%2").arg(QLocale().toString(row.Band.Low),
                                                                 QLocale().toString(row.Band.High))
                                   : QStringLiteral("-"));
        BarShares bar;
        bar.Share = share;
        // The band is in counts and the bar in shares: 7 to 22 over 200 hands becomes 0.035 to
        // 0.11. Without hands the bar keeps its default marks.
        if (hands > 0) {
            bar.Exact = row.Share;
            bar.Low = static_cast<double>(row.Band.Low) / hands;
            bar.High = static_cast<double>(row.Band.High) / hands;
            bar.Outside = row.Outside();
        }
        BAR_Shares[i]->SetShares(bar, scale);
        // The bar is a picture, so its row is also given in words for screen readers.
        BAR_Shares[i]->setAccessibleName(FairPlayRowText(row, hands));
    }
    LAB_Verdict->setText(FairPlayVerdict(rows, hands));
    LAB_Basis->setText(
        tr("Each bar is your share of the hands. The black line is the exact share when every "
           "hand is played perfectly, and the grey box the counts that chance gives 95 % of "
           "the time over as many hands. Your own holds change the shares: this compares them with "
           "perfect play's."));
}

// The place is worked out again when the window is shown, so it follows an owner that has moved in
// between.
void TFM_FairPlay::showEvent(QShowEvent* event) {
    PlaceBeside(this, parentWidget());
    QDialog::showEvent(event);
}
