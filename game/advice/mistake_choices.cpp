/*
 * Builds a window that shows one judged hold above a table of the choices it was judged against.
 * The constructor makes the controls once, at designed sizes, and registers for changes of zoom
 * and language. Retranslate fills in the words that stay the same from one mistake to the next.
 * ShowMistake does the rest and can be called repeatedly on one window: it hands the mistake to a
 * one-row MistakeList, picks the explaining text by the kind of decision and rebuilds the grid
 * from empty.
 */
#include "game/advice/mistake_choices.h"

#include "game/advice/choice_text.h"
#include "game/advice/figure_window.h"
#include "game/advice/mistake_list.h"
#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/grid_lines.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 480;

// LastHold leaves the switch for the return below it, so a value outside the three cases gets a
// text too and the function returns on every path.
QString KindText(Decision kind) {
    switch (kind) {
    case Decision::LastHold:
        break;
    case Decision::FirstHold:
        return TFM_MistakeChoices::tr(
            "The first hold of a hand of three deals. Each value is in first "
            "stakes, net of the second stake when the best play takes the "
            "third deal.");
    case Decision::ThirdDeal:
        return TFM_MistakeChoices::tr(
            "At HOLD AGAIN?: a third deal with each hold, its expected payout "
            "less the second stake, or Collect, the second deal's win; in "
            "stakes.");
    }
    return TFM_MistakeChoices::tr(
        "The hold before the last deal. Each value is its expected payout in "
        "stakes.");
}

} // namespace

TFM_MistakeChoices::TFM_MistakeChoices(QWidget* owner) : QWidget(owner, Qt::Window) {
    QFrame* panel = MakeFigurePanel(this, FormWidth, FormHeight);

    LST_Mistake = new MistakeList(panel);
    Place(LST_Mistake, 12, 8, MistakeList::ListWidth, MistakeList::RowHeight);
    // The list serves here as a picture of one row. Without focus it draws no frame and takes no
    // arrow keys or Enter, and as Opened is not set here a click opens nothing.
    LST_Mistake->setFocusPolicy(Qt::NoFocus);

    // Below the mistake's row, whose last line may be the chart's.
    const int kindTop = 8 + MistakeList::RowHeight + 2;
    LAB_Kind = new QLabel(panel);
    Place(LAB_Kind, 16, kindTop, 392, 32);
    LAB_Kind->setWordWrap(true);
    LAB_Kind->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetDesignedFont(LAB_Kind, SansFont(11));

    GRD_Choices = new QTableWidget(0, 3, panel);
    const int choicesTop = kindTop + 36;
    // The grid gets the height the rest leaves: kindTop is 8 + 88 + 2 = 98 and choicesTop 134, so
    // 480 - 16 - 134 - 44 = 286. It ends at 420, 8 above the button at 428.
    Place(GRD_Choices, 8, choicesTop, 408, FormHeight - 16 - choicesTop - 44);
    GRD_Choices->verticalHeader()->setVisible(false);
    // A view does not take ownership of its delegate; the grid, as its parent, deletes it.
    GRD_Choices->setItemDelegate(new ZoomedGridLines(GRD_Choices));
    GRD_Choices->horizontalHeader()->setStretchLastSection(true);
    GRD_Choices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRD_Choices->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRD_Choices->setSelectionMode(QAbstractItemView::SingleSelection);
    GRD_Choices->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetDesignedFont(GRD_Choices, MonoFont(13));
    GRD_Choices->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Otherwise the style's own minimum height could override the 18 designed pixels given to a
    // row below.
    GRD_Choices->verticalHeader()->setMinimumSectionSize(1);
    // Run once now and again on a zoom change, because header sections are sized in plain pixels.
    // The third column gets no width here: it stretches over what the first two leave.
    const auto fitColumns = [this] {
        GRD_Choices->setColumnWidth(0, Zoomed(this, 150));
        GRD_Choices->setColumnWidth(1, Zoomed(this, 110));
        GRD_Choices->verticalHeader()->setDefaultSectionSize(Zoomed(this, 18));
        // In designed pixels, so that the rows below stand at k times their places.
        GRD_Choices->horizontalHeader()->setFixedHeight(Zoomed(this, 23));
    };
    fitColumns();
    OnZoomChange(this, fitColumns);

    BT_Close = new QPushButton(OkPicture(), QString(), panel);
    Place(BT_Close, FormWidth - 16 - 16 - 105, FormHeight - 16 - 36, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
    connect(BT_Close, &QPushButton::clicked, this, &QWidget::close);
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    FitOnScreen(this);
}

// Uses the grid and the button, so the constructor calls it only after making both. The words that
// depend on the mistake are written by ShowMistake.
void TFM_MistakeChoices::Retranslate() {
    setWindowTitle(tr("A mistake and its choices"));
    //: Column heads: a hold (or Collect) and its value in stakes.
    GRD_Choices->setHorizontalHeaderLabels({tr("Choice"), tr("Value"), QString()});
    BT_Close->setText(tr("&Ok"));
}

void TFM_MistakeChoices::ShowMistake(const JudgedHold& mistake, const QImage& cardsBitmap) {
    LST_Mistake->SetMistakes({mistake}, cardsBitmap);
    LAB_Kind->setText(KindText(mistake.Kind));
    GRD_Choices->clearContents();
    GRD_Choices->setRowCount(0);
    if (mistake.Choices.empty()) {
        GRD_Choices->setRowCount(1);
        GRD_Choices->setSpan(0, 0, 1, 3);
        GRD_Choices->setItem(
            0, 0, new QTableWidgetItem(TFM_MistakeChoices::tr("Not kept for this mistake.")));
        return;
    }
    // Drops the span that the message above may have set on an earlier call, which would spread
    // the first choice over all three columns.
    GRD_Choices->clearSpans();
    GRD_Choices->setRowCount(static_cast<int>(mistake.Choices.size()));
    // If no choice matches HeldMask, the first row is the one selected.
    int playedRow = 0;
    for (int row = 0; row < GRD_Choices->rowCount(); ++row) {
        const ChoiceValue& c = mistake.Choices[static_cast<std::size_t>(row)];
        const bool played = c.Choice == mistake.HeldMask;
        auto* choice = new QTableWidgetItem(ChoiceText(c.Choice));
        auto* value = new QTableWidgetItem(ValueText(mistake.Kind, c.Value));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The player's mark comes before the best one, so row 0 reads "best" only when it was not
        // played. That word rests on Choices being sorted with the best first.
        auto* mark =
            //: Beside the row of the choice the player made.
            new QTableWidgetItem(played ? TFM_MistakeChoices::tr("your choice")
                                        //: Beside the row of the best choice.
                                        : (row == 0 ? TFM_MistakeChoices::tr("best") : QString()));
        if (played) {
            playedRow = row;
            for (QTableWidgetItem* item : {choice, value, mark})
                item->setForeground(QColor::fromRgb(NavyColour));
        }
        // The grid takes ownership of the items and deletes them when clearContents is next
        // called.
        GRD_Choices->setItem(row, 0, choice);
        GRD_Choices->setItem(row, 1, value);
        GRD_Choices->setItem(row, 2, mark);
    }
    GRD_Choices->selectRow(playedRow);
    // The row played can lie below the visible part: 32 holds at 18 designed pixels take 576, and
    // the grid is 286 high. The item exists, since the empty list returned above.
    GRD_Choices->scrollToItem(GRD_Choices->item(playedRow, 0));
}

// A plain QWidget, unlike a QDialog, does not close on Escape by itself. Other keys, and Escape
// with a modifier, go on to the base class.
void TFM_MistakeChoices::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
