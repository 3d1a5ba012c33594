#include "game/dialogs/tfm_player.h"

#include "game/dialogs/dialog_pictures.h"
#include "game/dialogs/upper_case_edit.h"
#include "game/records/player_name.h"
#include "platform/app_style.h"
#include "platform/message_box.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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

QCheckBox* MakeOption(QWidget* parent, const QString& caption, int y, int w,
                      const QString& effect) {
    auto* box = new QCheckBox(caption, parent);
    // Qt sets the text further from the box than the old control did: widen to the group's
    // inner edge where the designed width would cut the caption.
    const int inner = DesignedGeometry(parent).width() - 8 - 2;
    const int wanted = DesignedPixels(box->sizeHint().width());
    Place(box, 8, y, std::clamp(wanted, w, inner), 17);
    box->setToolTip(effect);
    box->setAccessibleDescription(effect);
    return box;
}

} // namespace

TFM_Player::TFM_Player(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Enter your name"));
    SetDesignedFixedSize(this, 380, 113);
    SetDesignedFont(this, SansFont(13));
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    OptionBoxes.Boxes = {CBX_Opt1, CBX_Opt2, CBX_Opt3};
    connect(BT_Play, &QPushButton::clicked, this, &TFM_Player::BT_PlayClick);
}

void TFM_Player::CreateControls() {
    Panel1 = MakePanel(this, 8, 8, 361, 97, QFrame::Raised);
    Panel2 = MakePanel(Panel1, 8, 16, 217, 41, QFrame::Sunken);

    Label1 = new QLabel(QStringLiteral("Name:"), Panel2);
    Place(Label1, 16, 13, 38, 16);

    ED_Player = new UpperCaseEdit(MaxTypedName, Panel2);
    Place(ED_Player, 64, 9, 137, 24);
    SetDesignedFont(ED_Player, MonoFont(13, true));
    ED_Player->setAccessibleName(QStringLiteral("Player name"));
    ED_Player->setText(QStringLiteral("1234567890123456"));
    Label1->setBuddy(ED_Player);

    GroupBox1 = new QGroupBox(QStringLiteral("Game options"), Panel1);
    Place(GroupBox1, 232, 8, 121, 81);
    CBX_Opt1 = MakeOption(GroupBox1, QStringLiteral("use Jokers"), 24, 89,
                          QStringLiteral("A joker joins the deck and stands for any card."));
    CBX_Opt1->setChecked(true);
    CBX_Opt2 = MakeOption(GroupBox1, QStringLiteral("3 deals"), 40, 65,
                          QStringLiteral("A hand may have a third deal, for a second stake."));
    CBX_Opt3 = MakeOption(
        GroupBox1, QStringLiteral("partial doubling"), 56, 105,
        QStringLiteral("Collect banks half of a win, rounded up; the rest may be doubled."));

    BT_Play = new QPushButton(PlayPicture(), QStringLiteral("&Play Lunvex"), Panel1);
    Place(BT_Play, 64, 64, 105, 25);
    SetDesignedFont(BT_Play, SansFont(11, true));
    BT_Play->setDefault(true);
}

void TFM_Player::BT_PlayClick() {
    accept();
}

void TFM_Player::FormClose() {
    if (ED_Player->text().isEmpty())
        ED_Player->setText(QStringLiteral("MR. ACE"));
}

void TFM_Player::done(int result) {
    FormClose();
    const QString unstorable = UnstorableCharacter(ED_Player->text());
    if (!unstorable.isEmpty()) {
        ShowMessage(this, MessageKind::Warning, QStringLiteral("Warning"),
                    QStringLiteral("The character \"%1\" cannot be stored in the player records. "
                                   "Please type the name without it.")
                        .arg(unstorable));
        ED_Player->setFocus();
        ED_Player->selectAll();
        return;
    }
    if (CanPlay && !CanPlay(ED_Player->text())) {
        ShowMessage(this, MessageKind::Information, QStringLiteral("Information"),
                    QStringLiteral("%1 is already playing in another game.\n"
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
