/*
 * Shows the combinations in three one-column grids side by side, with five figures under them.
 * CreateControls makes the empty cells and labels, Retranslate sets the fixed captions, and
 * ShowStats writes the window title, column headings, rows and figures. The grids share one row
 * numbering, so that a combination, its multiplier and its count read across. The figures depend
 * on order too: StatLabels, the captions and the values passed in must run alike.
 */
#include "game/dialogs/tfm_stats.h"

#include "game/dialogs/dialog_pictures.h"
#include "game/display/combo_names.h"
#include "platform/app_style.h"
#include "platform/grid_lines.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// One heading row and one for each class from RoyalFlush down to Nothing. ShowStats reaches row 1
// + RoyalFlush - Nothing, so this must be greater than that.
constexpr int GridRows = 11;
constexpr int RowHeight = 16;

// Qt draws a cell's grid line inside the cell, the old grid beside it: one pixel more per
// cell keeps the designed 16-pixel cells.
void SizeCells(QTableWidget* grid, int columnWidth) {
    // The extra pixel is added before zooming, so it grows with the cell: at zoom 2 a row is 2 *
    // 17 = 34 high.
    grid->setColumnWidth(0, Zoomed(grid, columnWidth + 1));
    for (int row = 0; row < GridRows; ++row)
        grid->setRowHeight(row, Zoomed(grid, RowHeight + 1));
}

QTableWidget* MakeGrid(QWidget* parent, int x, int y, int w, int columnWidth, const QFont& font,
                       QColor text, QColor base) {
    auto* grid = new QTableWidget(GridRows, 1, parent);
    // The height holds the rows exactly: 11 * 17 = 187, and 1 pixel of frame above and below makes
    // 189.
    Place(grid, x, y, w, 189);
    SetDesignedFont(grid, font);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The header's default minimum may be more than 17 pixels and would then make the rows taller
    // than asked.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->setShowGrid(true);
    grid->setItemDelegate(new ZoomedGridLines(grid));
    SizeCells(grid, columnWidth);
    // Row and column sizes are plain numbers to the table and do not follow the zoom by
    // themselves.
    OnZoomChange(grid, [grid, columnWidth] { SizeCells(grid, columnWidth); });
    // Disabled, so it takes no input, but still legible.
    QPalette palette = grid->palette();
    // The grid is disabled below, so it is drawn with the Disabled colours, which would be greyed
    // unless set as well.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Window, base);
    }
    grid->setPalette(palette);
    grid->setEnabled(false);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int row = 0; row < GridRows; ++row) {
        // A cell without an item gives null from item(), and ShowStats writes through that pointer
        // untested, so the cells are given their items here. The table owns them.
        auto* item = new QTableWidgetItem;
        if (row == 0)
            item->setBackground(face);
        grid->setItem(row, 0, item);
    }
    return grid;
}

// Right-aligned at x 116, leftwards as far as the caption needs.
constexpr int CaptionsRight = 116;

QLabel* MakeCaption(QWidget* parent, int y, int w) {
    auto* label = new QLabel(parent);
    Place(label, CaptionsRight - w, y, w, 16);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

void SetCaption(QLabel* label, const QString& caption, int w) {
    label->setText(caption);
    // The designed width is the least: a caption designed 81 wide that needs 95 moves its left
    // edge from 35 to 21 and still ends at 116, short of the values at 128.
    const int width = std::max(w, DesignedPixels(label, label->sizeHint().width()));
    Place(label, CaptionsRight - width, DesignedGeometry(label).y(), width, 16);
}

// A value reaches to the group's inner edge, so that every 32-bit figure shows whole.
QLabel* MakeValue(QWidget* parent, int y) {
    auto* label = new QLabel(parent);
    // Ends at 128 + 113 = 241, leaving 8 of the group's 249. The longest 32-bit figure,
    // -2147483648, has 11 characters.
    Place(label, 128, y, 113, 16);
    SetDesignedFont(label, MonoFont(13, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColour(label, QPalette::WindowText, QColor::fromRgb(NavyColour));
    return label;
}

} // namespace

TFM_Stats::TFM_Stats(QWidget* parent) : QDialog(parent) {
    SetDesignedFixedSize(this, 295, 402);
    SetDesignedFont(this, SansFont(13));
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    // Set once the labels exist, in the order of the values given to ShowStats: high score, total
    // hands, credits, credits spent, earnings.
    StatLabels = {LAB_S0, LAB_S1, LAB_S2, LAB_S3, LAB_S4};
    connect(BT_Close, &QPushButton::clicked, this, &TFM_Stats::BT_CloseClick);
    // Leaves the dialog open; what follows is up to the function set in FairPlayAsked, and without
    // one a click does nothing.
    connect(BT_FairPlay, &QPushButton::clicked, this, [this] {
        if (FairPlayAsked)
            FairPlayAsked();
    });
    FitOnScreen(this);
}

void TFM_Stats::CreateControls() {
    Panel1 = new QFrame(this);
    Place(Panel1, 8, 8, 281, 385);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    FillBackground(Panel1, buttonFace);

    const QColor navy = QColor::fromRgb(NavyColour);
    GRD_Stats1 = MakeGrid(Panel1, 16, 16, 145, 143, MonoFont(11), Qt::black, buttonFace);
    GRD_Stats2 = MakeGrid(Panel1, 160, 16, 49, 46, MonoFont(11, true), navy, Qt::white);
    GRD_Stats3 = MakeGrid(Panel1, 216, 16, 49, 46, MonoFont(11, true), navy, Qt::white);

    GroupBox1 = new QGroupBox(Panel1);
    Place(GroupBox1, 16, 208, 249, 137);
    // A caption and its value have the same y, in steps of 24, which is what lines the pairs up. A
    // change to one list needs the same change in the other.
    Label2 = MakeCaption(GroupBox1, 16, 68);
    Label3 = MakeCaption(GroupBox1, 40, 71);
    Label4 = MakeCaption(GroupBox1, 64, 45);
    Label7 = MakeCaption(GroupBox1, 88, 81);
    Label9 = MakeCaption(GroupBox1, 112, 55);
    LAB_S0 = MakeValue(GroupBox1, 16);
    LAB_S1 = MakeValue(GroupBox1, 40);
    LAB_S2 = MakeValue(GroupBox1, 64);
    LAB_S3 = MakeValue(GroupBox1, 88);
    LAB_S4 = MakeValue(GroupBox1, 112);

    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    Place(BT_Close, 88, 352, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
    BT_FairPlay = new QPushButton(Panel1);
    Place(BT_FairPlay, 199, 352, 66, 25);
    SetDesignedFont(BT_FairPlay, SansFont(11, true));
}

void TFM_Stats::Retranslate() {
    // The widths repeat those given to MakeCaption. Being minimums, they bring a label back to its
    // designed place when a shorter language follows a longer one.
    SetCaption(Label2, tr("High Score:"), 68);
    SetCaption(Label3, tr("Total hands:"), 71);
    SetCaption(Label4, tr("Credits:"), 45);
    SetCaption(Label7, tr("Credits spent:"), 81);
    //: Credits less credits spent: a balance, often below zero.
    SetCaption(Label9, tr("Earnings:"), 55);
    GRD_Stats1->setAccessibleName(tr("Combinations"));
    GRD_Stats2->setAccessibleName(tr("Multipliers"));
    //: How many hands ended with each combination.
    GRD_Stats3->setAccessibleName(tr("Hit counts"));
    BT_Close->setText(tr("&Ok"));
    //: A small button beside Ok: at most 9 letters.
    BT_FairPlay->setText(tr("&Fair play"));
}

void TFM_Stats::ShowStats(const QString& playerName, const ::ComboTable& combos,
                          const std::array<std::int32_t, 5>& values) {
    setWindowTitle(tr("%1 statistics ...").arg(playerName));
    GRD_Stats1->item(0, 0)->setText(tr("COMBINATION"));
    //: Column head, short for multiplier; a narrow column.
    GRD_Stats2->item(0, 0)->setText(tr("MULT"));
    //: Column head: how many times each combination came up; a narrow column.
    GRD_Stats3->item(0, 0)->setText(tr("HIST"));
    // The best class on the first row under the headings.
    for (int c = RoyalFlush; c >= Nothing; --c) {
        const ComboEntry& entry = combos[c];
        // Turns the class order round: RoyalFlush lands on row 1, the class below it on row 2, and
        // Nothing on the last row filled.
        const int row = 1 + RoyalFlush - c;
        GRD_Stats1->item(row, 0)->setText(ComboName(entry));
        GRD_Stats2->item(row, 0)->setText(QStringLiteral("X %1").arg(entry.Multiplier));
        GRD_Stats3->item(row, 0)->setText(QString::number(entry.HitCount));
    }
    const std::array<QLabel*, 5> captions{Label2, Label3, Label4, Label7, Label9};
    for (int i = 0; i < 5; ++i) {
        StatLabels[i]->setText(QString::number(values[i]));
        // Joins the caption to its number, such as "Credits: 250", so that a screen reader does
        // not speak a bare figure. The caption is read from the label, in the language set at that
        // moment.
        StatLabels[i]->setAccessibleName(captions[i]->text() + u' ' + StatLabels[i]->text());
    }
}

void TFM_Stats::BT_CloseClick() {
    accept();
}

void TFM_Stats::showEvent(QShowEvent* event) {
    // Placed at each showing rather than once in the constructor, since the owner may have moved
    // in between.
    PlaceBeside(this, parentWidget());
    QDialog::showEvent(event);
}
