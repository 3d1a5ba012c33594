#include "game/dialogs/tfm_about.h"

#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QStringLiteral("About Lunvex ..."));
    SetDesignedFixedSize(this, 329, 353);
    FillBackground(this, QColor::fromRgb(NavyColour));

    PAN_About = new QFrame(this);
    Place(PAN_About, 8, 8, 313, 337);
    PAN_About->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QColor silver(192, 192, 192);
    FillBackground(PAN_About, silver);

    BT_Close = new QPushButton(OkPicture(), QStringLiteral("&Ok"), PAN_About);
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
    const int titleWidth = std::max(124, DesignedPixels(Label1->sizeHint().width()) + 2);
    Place(Label1, 87 - (titleWidth - 124) / 2, 8, titleWidth, 22);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3 = MakeLabel(Panel2, QStringLiteral("Version:"), {65, 32, 48, 16}, SansFont(13),
                       QColor(128, 0, 0));
    LAB_Version = MakeLabel(Panel2, QStringLiteral(LUNVEX_VERSION), {121, 32, 24, 16},
                            MonoFont(13, true), Qt::black);
    LAB_Date = MakeLabel(Panel2, QStringLiteral("(30/05/96)"), {153, 32, 80, 16},
                         MonoFont(13, true), Qt::black);

    LAB_Return = MakeLabel(PAN_About, QString(), {8, 112, 297, 56}, SansFont(13), Qt::black);
    LAB_Return->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    connect(BT_Close, &QPushButton::clicked, this, [this] { BT_CloseClick(); });
}

void TFM_About::BT_CloseClick() {
    close();
}

void TFM_About::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    QDialog::showEvent(event);
}
