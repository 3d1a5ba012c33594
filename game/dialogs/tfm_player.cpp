/*
 * Asks for a name and three options, with a language choice and a save warning beneath the panel
 * when they apply. The constructor creates the controls without captions and Retranslate supplies
 * them, again at a language change. ShowLanguages and ShowSaveWarning both end in PlaceBelowPanel,
 * which stacks what is shown and sets the dialog's height. Closing goes through done, which fills
 * in an empty name, tests the name twice and closes only when both tests pass.
 */
#include "game/dialogs/tfm_player.h"

#include "game/dialogs/dialog_pictures.h"
#include "game/dialogs/upper_case_edit.h"
#include "game/records/player_name.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/message_box.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int MaxTypedName = 16;

QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h, QFrame::Shadow shadow) {
    auto* panel = new QFrame(parent);
    Place(panel, x, y, w, h);
    panel->setFrameStyle(QFrame::Panel | shadow);
    FillBackground(panel, QApplication::palette().color(QPalette::Button));
    return panel;
}

void SetOption(QCheckBox* box, const QString& caption, int y, int w, const QString& effect) {
    box->setText(caption);
    // Qt sets the text further from the box than the old control did: widen, to the group's
    // inner edge at most, only where the designed width would cut the caption.
    const QStyle* style = box->style();
    // The style answers in the pixels on screen; they are turned into designed ones, the unit
    // Place works in.
    const int textLeft =
        DesignedPixels(box, style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box));
    // The group's width less the box's left edge at 8 and 2 for the border: 121 - 10 = 111.
    const int inner = DesignedGeometry(box->parentWidget()).width() - 8 - 2;
    const int wanted = textLeft + DesignedTextSize(SansFont(13), caption).width();
    // std::clamp requires w to be no greater than inner. The widths passed, 89, 65 and 105, keep
    // below 111; a wider one would need a wider group.
    Place(box, 8, y, std::clamp(wanted, w, inner), 17);
    box->setToolTip(effect);
    box->setAccessibleDescription(effect);
}

} // namespace

TFM_Player::TFM_Player(QWidget* parent) : QDialog(parent) {
    SetDesignedFixedSize(this, 380, 113);
    SetDesignedFont(this, SansFont(13));
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    // Filled after CreateControls has made the boxes. The list counts from 1, so OptionBoxes[1] is
    // CBX_Opt1, and a number outside 1 to 3 throws std::out_of_range.
    OptionBoxes.Boxes = {CBX_Opt1, CBX_Opt2, CBX_Opt3};
    connect(BT_Play, &QPushButton::clicked, this, &TFM_Player::BT_PlayClick);
    // activated is sent for the player's own choice and not for changes made by code, so filling
    // the list in ShowLanguages does not call LanguageChosen. The item's data holds the language
    // code, its text only the native name.
    connect(CMB_Language, &QComboBox::activated, this, [this](int index) {
        if (LanguageChosen)
            LanguageChosen(CMB_Language->itemData(index).toString());
    });
    FitOnScreen(this);
}

void TFM_Player::Retranslate() {
    setWindowTitle(tr("Enter your name"));
    Label1->setText(tr("Name:"));
    ED_Player->setAccessibleName(tr("Player name"));
    GroupBox1->setTitle(tr("Game options"));
    //: Game option: a joker joins the deck.
    SetOption(CBX_Opt1, tr("use Jokers"), 24, 89,
              tr("A joker joins the deck and stands for any card."));
    //: Game option: a hand may have a third deal.
    SetOption(CBX_Opt2, tr("3 deals"), 40, 65,
              tr("A hand may have a third deal, for a second stake."));
    //: Game option: Collect banks half of a win, the rest may be doubled.
    SetOption(CBX_Opt3, tr("partial doubling"), 56, 105,
              tr("Collect banks half of a win, rounded up; the rest may be doubled."));
    BT_Play->setText(tr("&Play Lunvex"));
    CMB_Language->setAccessibleName(tr("Language"));
    CMB_Language->setToolTip(tr("The language of the game and of its help"));
}

void TFM_Player::ShowLanguages(const QStringList& languages, const QString& current) {
    CMB_Language->clear();
    for (const QString& language : languages)
        CMB_Language->addItem(InterfaceLanguage::NativeName(language), language);
    // findData gives -1 for a code that is not in the list; the first language is then selected.
    CMB_Language->setCurrentIndex(std::max(0, CMB_Language->findData(current)));
    // One language leaves nothing to choose.
    CMB_Language->setVisible(languages.size() > 1);
    PlaceBelowPanel();
}

void TFM_Player::CreateControls() {
    Panel1 = MakePanel(this, 8, 8, 361, 97, QFrame::Raised);
    Panel2 = MakePanel(Panel1, 8, 16, 217, 41, QFrame::Sunken);

    Label1 = new QLabel(Panel2);
    Place(Label1, 16, 13, 38, 16);

    ED_Player = new UpperCaseEdit(MaxTypedName, Panel2);
    Place(ED_Player, 64, 9, 137, 24);
    SetDesignedFont(ED_Player, MonoFont(13, true));
    ED_Player->setText(QStringLiteral("1234567890123456"));
    Label1->setBuddy(ED_Player);

    GroupBox1 = new QGroupBox(Panel1);
    Place(GroupBox1, 232, 8, 121, 81);
    CBX_Opt1 = new QCheckBox(GroupBox1);
    // The first option starts on, the other two off.
    CBX_Opt1->setChecked(true);
    CBX_Opt2 = new QCheckBox(GroupBox1);
    CBX_Opt3 = new QCheckBox(GroupBox1);

    BT_Play = new QPushButton(PlayPicture(), QString(), Panel1);
    Place(BT_Play, 64, 64, 105, 25);
    SetDesignedFont(BT_Play, SansFont(11, true));
    BT_Play->setDefault(true);

    CMB_Language = new QComboBox(this);
    SetDesignedFont(CMB_Language, SansFont(11, true));
    CMB_Language->setFocusPolicy(Qt::StrongFocus);
    // Hidden explicitly, so that PlaceBelowPanel leaves no room for it until ShowLanguages shows
    // it.
    CMB_Language->setVisible(false);
}

void TFM_Player::PlaceBelowPanel() {
    // Below the panel, so that nothing of it moves: the language, then the save warning. The
    // dialog grows by what is shown.
    constexpr int Gap = 8;
    // The dialog's height with nothing below the panel. The language row adds 21 + 8, giving 142;
    // a warning 28 high would then make it 142 + 28 + 8 = 178.
    int top = 113;
    // isHidden tells whether the control itself was hidden. isVisible would be false for both
    // controls while the dialog is not yet on screen, and they would get no place.
    if (!CMB_Language->isHidden()) {
        Place(CMB_Language, 8, top, 105, 21);
        top += 21 + Gap;
    }
    if (LAB_SaveWarning != nullptr && !LAB_SaveWarning->isHidden()) {
        Place(LAB_SaveWarning, 8, top, SaveWarningWidth, SaveWarningHeight);
        top += SaveWarningHeight + Gap;
    }
    SetDesignedFixedSize(this, 380, top);
}

void TFM_Player::ShowSaveWarning(const QString& text) {
    // Made on the first call only; a later call replaces the text and measures it again.
    if (LAB_SaveWarning == nullptr) {
        LAB_SaveWarning = new QLabel(this);
        LAB_SaveWarning->setWordWrap(true);
        SetDesignedFont(LAB_SaveWarning, SansFont(11, true));
        SetColour(LAB_SaveWarning, QPalette::WindowText, Qt::yellow);
    }
    LAB_SaveWarning->setText(text);
    LAB_SaveWarning->setAccessibleName(text);
    // As tall as the text needs at the designed width.
    QLabel measure(text);
    measure.setWordWrap(true);
    // The plain designed font, not the zoomed one of the label shown, so that the height comes out
    // in designed pixels like SaveWarningWidth.
    measure.setFont(SansFont(11, true));
    SaveWarningHeight = measure.heightForWidth(SaveWarningWidth);
    // Must come before PlaceBelowPanel, which passes over a hidden warning.
    LAB_SaveWarning->show();
    PlaceBelowPanel();
}

void TFM_Player::BT_PlayClick() {
    // QDialog::accept calls done, so Play goes through the same tests of the name as Escape.
    accept();
}

void TFM_Player::FormClose() {
    if (ED_Player->text().isEmpty())
        ED_Player->setText(QStringLiteral("MR. ACE"));
}

void TFM_Player::done(int result) {
    // First, so that the tests below see the name that replaces an empty one. The result is not
    // looked at: leaving with Escape also needs a name that passes.
    FormClose();
    const QString unstorable = UnstorableCharacter(ED_Player->text());
    if (!unstorable.isEmpty()) {
        ShowMessage(this, MessageKind::Warning, tr("Warning"),
                    tr("The character \"%1\" cannot be stored in the player records. "
                       "Please type the name without it.")
                        .arg(unstorable));
        ED_Player->setFocus();
        ED_Player->selectAll();
        return;
    }
    // Without a CanPlay function the name is accepted as it is.
    if (CanPlay && !CanPlay(ED_Player->text())) {
        ShowMessage(this, MessageKind::Information, tr("Information"),
                    tr("%1 is already playing in another game.\n"
                       "Please enter another name.")
                        .arg(ED_Player->text()));
        ED_Player->setFocus();
        ED_Player->selectAll();
        return;
    }
    QDialog::done(result);
}

void TFM_Player::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The name is selected, as the old edit did on focus, so typing replaces it.
    ED_Player->setFocus();
    ED_Player->selectAll();
}
