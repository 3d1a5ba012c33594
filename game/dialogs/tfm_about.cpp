/*
 * Builds a fixed-size box of nested panels at designed coordinates. The constructor creates the
 * controls, then Retranslate fills in the words that depend on the language, and does so again
 * when the language changes. LAB_Return is left empty here, its text being the owner's to set. The
 * box is placed beside its owner as it is shown, not when it is built.
 */
#include "game/dialogs/tfm_about.h"

#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    Place(label, place);
    SetDesignedFont(label, font);
    SetColour(label, QPalette::WindowText, colour);
    return label;
}

} // namespace

TFM_About::TFM_About(QWidget* owner) : QDialog(owner) {
    // CustomizeWindowHint drops the default title bar hints, so only those listed are asked for;
    // the close button is not among them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SetDesignedFixedSize(this, 329, 353);
    FillBackground(this, QColor::fromRgb(NavyColour));

    PAN_About = new QFrame(this);
    Place(PAN_About, 8, 8, 313, 337);
    PAN_About->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QColor silver(192, 192, 192);
    FillBackground(PAN_About, silver);

    BT_Close = new QPushButton(OkPicture(), QString(), PAN_About);
    Place(BT_Close, 88, 304, 137, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);

    Panel2 = new QFrame(PAN_About);
    Place(Panel2, 8, 8, 297, 89);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FillBackground(Panel2, silver);

    Label1 = MakeLabel(Panel2, QStringLiteral("Grand Lunvex"), {87, 8, 124, 22}, SansFont(19, true),
                       Qt::red);
    // The title stands centred in its panel; it grows evenly where the font runs wider.
    const int titleWidth = std::max(124, DesignedPixels(Label1, Label1->sizeHint().width()) + 2);
    // Half of the extra width goes to the left, so the middle stays at 149: a width of 142 starts
    // at 87 - 18 / 2 = 78, and 78 + 71 = 149.
    Place(Label1, 87 - (titleWidth - 124) / 2, 8, titleWidth, 22);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3 = MakeLabel(Panel2, QString(), {65, 32, 48, 16}, SansFont(13), QColor(128, 0, 0));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LAB_Version = MakeLabel(Panel2, QStringLiteral(LUNVEX_VERSION), {121, 32, 24, 16},
                            MonoFont(13, true), Qt::black);
    LAB_Date = MakeLabel(Panel2, QStringLiteral("(30/05/96)"), {153, 32, 80, 16},
                         MonoFont(13, true), Qt::black);

    LAB_Return = MakeLabel(PAN_About, QString(), {8, 112, 297, 56}, SansFont(13), Qt::black);
    LAB_Return->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Needs BT_Close and Label3, so it follows their creation.
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { BT_CloseClick(); });
    FitOnScreen(this);
}

void TFM_About::Retranslate() {
    setWindowTitle(tr("About Lunvex ..."));
    BT_Close->setText(tr("&Ok"));
    Label3->setText(tr("Version:"));
    // Ends where it was designed to, before the version, however long the word.
    const int width = std::max(48, DesignedPixels(Label3, Label3->sizeHint().width()));
    // The right edge stays at 65 + 48 = 113: a word 60 wide starts at 53, clear of the version at
    // 121.
    Place(Label3, 65 + 48 - width, 32, width, 16);
}

void TFM_About::BT_CloseClick() {
    close();
}

void TFM_About::showEvent(QShowEvent* event) {
    // Done before the base handler, which would centre a dialog that has no position yet.
    PlaceBeside(this, parentWidget());
    QDialog::showEvent(event);
}
