#include "game/table/tfm_main.h"

#include "game/display/digit_pattern.h"
#include "game/display/hold_lamps.h"
#include "platform/app_style.h"
#include "platform/glyph_button.h"
#include "platform/input_block.h"
#include "platform/zoom.h"
#include "rules/hand_money.h"
#include "rules/money_limits.h"
#include "rules/table_buttons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int CreditsFontPixels = 13;

template <typename Button = QPushButton>
QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* button = new Button(caption, parent);
    Place(button, x, y, w, h);
    SetDesignedFont(button, SansFont(11, true));
    // A click takes the focus, as it did on the old platform.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

TFM_Main::TFM_Main(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Lunvex"));
    // Resizable in whole zooms, so that the desktop can maximise it.
    setMinimumSize(DesignedClientSize);
    setSizeIncrement(DesignedClientSize);
    setBaseSize(0, 0);
    resize(Zoomed(DesignedClientSize));
    move(196, 70);
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    Retranslate();
    HoldButtons = {BT_H1, BT_H2, BT_H3, BT_H4, BT_H5};
    PanelBlock = new InputBlock(this);
    ComboTable = BuiltInPayTable();
    ConnectHandlers();
    ConnectStatsButton();
    ConnectHelpAndAbout();
    CreateTableMenu();
    NameForScreenReaders();
    OnZoomChange(this, [this] { ZoomChanged(); });
    LayOutTable();
    // Shown, Qt would give the focus to the first enabled button (Info, or Bet), which the
    // first Space or Enter would press; the table keeps it until the player picks a button.
    setFocus(Qt::OtherFocusReason);
}

void TFM_Main::CreateControls() {
    PAN_Main = new QFrame(this);
    PAN_Main->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FillBackground(PAN_Main, QApplication::palette().color(QPalette::Button));

    PAN_Cards = new QFrame(PAN_Main);
    Place(PAN_Cards, 8, 8, 225, 65);
    PAN_Cards->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    IM_Cards = new CanvasImage(PAN_Cards, 7, 8, 212, 50);

    std::array<QPushButton**, 5> holds{&BT_H1, &BT_H2, &BT_H3, &BT_H4, &BT_H5};
    for (int i = 0; i < 5; ++i)
        *holds[i] = MakeButton<GlyphButton>(PAN_Main, QStringLiteral("&%1").arg(i + 1), 14 + 42 * i,
                                            80, 42, 34);

    IM_Display = new CanvasImage(PAN_Main, 9, 119, 224, 42);
    IM_Display1 = new CanvasImage(PAN_Main, 9, 161, 224, 24);

    BT_Collect = MakeButton(PAN_Main, QString(), 8, 190, 57, 33);
    BT_Deal = MakeButton(PAN_Main, QString(), 64, 190, 57, 33);
    BT_Bet = MakeButton(PAN_Main, QString(), 120, 190, 57, 33);
    BT_Bet10 = MakeButton(PAN_Main, QString(), 176, 190, 57, 33);
    BT_Info = MakeButton(PAN_Main, QString(), 8, 222, 57, 20);
    BT_Stats = MakeButton(PAN_Main, QString(), 64, 222, 57, 20);
    BT_NewGame = MakeButton(PAN_Main, QString(), 120, 222, 57, 20);
    BT_Quit = MakeButton(PAN_Main, QString(), 176, 222, 57, 20);
    BT_Help = MakeButton(PAN_Main, QString(), 8, 246, 57, 20);

    Label5 = new QLabel(PAN_Main);
    SetDesignedFont(Label5, SansFont(13, true));

    Bevel1 = new QFrame(PAN_Main);
    Place(Bevel1, 156, 248, 77, 19);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Eight digits stand where the design put them (from x 162); the label takes the whole
    // inside of the bevel so that nine digits fit at the same size.
    LAB_Credits = new QLabel(QStringLiteral("00000000"), PAN_Main);
    Place(LAB_Credits, 158, 249, 73, 16);
    LAB_Credits->setAlignment(Qt::AlignCenter);
    SetDesignedFont(LAB_Credits, MonoFont(CreditsFontPixels, true));
    SetColour(LAB_Credits, QPalette::WindowText, QColor::fromRgb(NavyColour));
}

void TFM_Main::Retranslate() {
    //: Button: bank the win into the credits; at HOLD AGAIN?, refuse the third deal.
    BT_Collect->setText(tr("&Collect"));
    //: Button, an imperative: deal the cards, or start the doubling game.
    BT_Deal->setText(tr("&Deal"));
    BT_Bet->setText(tr("B&et"));
    BT_Bet10->setText(tr("Be&t10"));
    BT_Info->setText(tr("&Info"));
    //: Button: the player's statistics; a narrow button.
    BT_Stats->setText(tr("&Stats"));
    BT_NewGame->setText(tr("&New"));
    BT_Quit->setText(tr("&Quit"));
    BT_Help->setText(tr("&Help"));
    // The lamps' word is the language's too.
    const std::array lamps{BT_H1, BT_H2, BT_H3, BT_H4, BT_H5};
    for (std::size_t slot = 0; slot < lamps.size(); ++slot)
        SetButtonGlyph(*lamps[slot], HoldFlags[slot] ? HoldLampLit() : HoldLampUnlit());
    Label5->setText(tr("Credits:"));
    // Sized to its caption, as the old label sized itself.
    const QSize caption = Label5->sizeHint();
    Place(Label5, 106, 249, DesignedPixels(caption.width()), DesignedPixels(caption.height()));
}

void TFM_Main::UpdateButtons() {
    const TableButtons enabled = EnabledButtons(
        {State, Credits, Stake, Win, CreditsSpent, MaxBet, BetStep, TopMultiplier(ComboTable)});
    const auto set = [this](QPushButton* button, std::optional<bool> on) {
        if (!on)
            return;
        // Qt would hand the focus of a button it disables to the next one, which the next
        // Space or Enter would press; the table keeps the focus itself instead.
        if (!*on && focusWidget() == button)
            setFocus(Qt::OtherFocusReason);
        button->setEnabled(*on);
    };
    set(HoldButtons[0], enabled.Hold1);
    for (int i = 1; i < 5; ++i)
        set(HoldButtons[i], enabled.Holds2To5);
    set(BT_Deal, enabled.Deal);
    set(BT_Bet, enabled.Bet);
    set(BT_Bet10, enabled.Bet10);
    set(BT_NewGame, enabled.NewGame);
    set(BT_Collect, enabled.Collect);
}

void TFM_Main::ShowCredits() {
    const QString text = DigitPattern(Credits, 8);
    // The largest balances take a smaller font rather than lose digits at the bevel's edge.
    int pixels = CreditsFontPixels;
    while (pixels > 6 && QFontMetrics(MonoFont(pixels, true)).horizontalAdvance(text) >
                             DesignedGeometry(LAB_Credits).width())
        --pixels;
    SetDesignedFont(LAB_Credits, MonoFont(pixels, true));
    LAB_Credits->setText(text);
    LAB_Credits->setAccessibleName(tr("Credits: %1").arg(Credits));
}

void TFM_Main::ResetHand() {
    Stake = 0;
    Win = 0;
    FirstBet = true;
    DealCount = 0;
    if (Credits > HighScore)
        HighScore = Credits;
}

void TFM_Main::CountHand() {
    TotalHands = CountOne(TotalHands);
}

void TFM_Main::SetupGame() {
    MaxBet = 20;
    BetStep = 10;
    DeckSize = Options[UseJokers] ? 53 : 52;
    NumDeals = Options[ThreeDeals] ? 3 : 2;
    State = StateForCredits(Credits);
    if (State == tsBetting)
        ResetHand();
    // A new player meets an empty table: the status line says how to begin.
    else if (LedTexts[2].isEmpty())
        ShowLedLine(LedText(QT_TRANSLATE_NOOP("LedText", "PRESS NEW")), 2);
    ShowCredits();
    UpdateButtons();
}
