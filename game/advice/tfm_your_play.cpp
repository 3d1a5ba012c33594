/*
 * Shows a table of figures in two columns, a summary sentence and a scrolling list of mistakes.
 * ShowFigures writes the figures it is given into labels that CreateControls made once, and keeps
 * the card pictures for later. Opening a mistake in the list calls OpenMistake, which shows it
 * with those pictures in a second window that is made once and used again. The words that do not
 * depend on figures are set by Retranslate, at the start and after a language change.
 */
#include "game/advice/tfm_your_play.h"

#include "game/advice/choice_text.h"
#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
#include "game/dialogs/dialog_pictures.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr int FormWidth = 440;
// Twice this still fits a screen 1080 pixels high.
constexpr int FormHeight = 500;
// The labels are 16 high, which leaves 2 between rows; the six rows start at 28, 46 and so on to
// 118.
constexpr int RowStep = 18;
constexpr int FiguresTop = 28;

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    Place(label, x, y, w, h);
    label->setAlignment(align);
    return label;
}

// Right-aligned in a fixed-width font, so the digits of one column stand under each other. The
// width of 96 is that of the column heads, which share the x positions 196 and 304.
QLabel* MakeValue(QWidget* parent, int x, int y) {
    QLabel* label = MakeLabel(parent, QString(), x, y, 96, 16, Qt::AlignRight | Qt::AlignTop);
    SetDesignedFont(label, MonoFont(13, true));
    SetColour(label, QPalette::WindowText, QColor::fromRgb(NavyColour));
    return label;
}

QString Percent(double rate) {
    return InterfaceLanguage::Decimal(rate * 100, 1) + QStringLiteral(" %");
}

// Turns one figure into text; the row number is the same one that indexes the labels.
QString Value(const PlayTotals& t, TFM_YourPlay::FigureRow row) {
    switch (row) {
    case TFM_YourPlay::Decisions:
        return QString::number(t.Decisions);
    case TFM_YourPlay::Mistakes:
        return QString::number(t.Mistakes);
    case TFM_YourPlay::CostStakes:
        return CostText(t.CostStakes, 3);
    case TFM_YourPlay::CostCredits:
        return CostText(t.CostCredits, 2);
    case TFM_YourPlay::PlayedRate:
        // The rates are per credit that perfect play stakes, so without such credits there is no
        // rate and a dash stands in its place.
        return t.BestStaked > 0 ? Percent(t.PlayedRate()) : QStringLiteral("-");
    case TFM_YourPlay::BestRate:
        return t.BestStaked > 0 ? Percent(t.BestRate()) : QStringLiteral("-");
    // Rows is the count of the figures, not a figure. Naming it here has the switch cover the
    // whole enum without a default, so a compiler can warn when a new row lacks its case.
    case TFM_YourPlay::Rows:
        break;
    }
    return {};
}

// "Your holds returned 97.8 % where perfect play returns 99.5 %."
QString ReturnSummary(const PlayTotals& totals) {
    // The same condition that gives the dashes in the table. Here tr is called through the class,
    // because a free function has no translation context of its own.
    if (totals.BestStaked == 0)
        return TFM_YourPlay::tr("No hold has been judged yet.");
    return TFM_YourPlay::tr("Your holds returned %1 where perfect play returns %2.")
        .arg(Percent(totals.PlayedRate()), Percent(totals.BestRate()));
}

} // namespace

TFM_YourPlay::TFM_YourPlay(QWidget* owner) : QWidget(owner, Qt::Window) {
    SetDesignedFixedSize(this, FormWidth, FormHeight);
    SetDesignedFont(this, SansFont(13));
    FillBackground(this, QColor::fromRgb(NavyColour));
    CreateControls();
    // Needs the labels and buttons of CreateControls, most of which are made without text.
    Retranslate();
    InterfaceLanguage::OnLanguageChange(this, [this] { Retranslate(); });
    connect(BT_Close, &QPushButton::clicked, this, &QWidget::close);
    FitOnScreen(this);
}

void TFM_YourPlay::CreateControls() {
    Panel1 = new QFrame(this);
    Place(Panel1, 8, 8, FormWidth - 16, FormHeight - 16);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FillBackground(Panel1, QApplication::palette().color(QPalette::Button));

    const QFont bold = SansFont(13, true);
    // Remembers a label with its untranslated words for Retranslate and returns it, so that the
    // caller can go on to style or store it.
    const auto fixed = [this](QLabel* label, const char* words) {
        FixedWords.emplace_back(label, words);
        return label;
    };
    //: Column head: the figures of this run of the program, from the player dialog on.
    SetDesignedFont(
        fixed(MakeLabel(Panel1, QString(), 196, 8, 96, 16, Qt::AlignRight), QT_TR_NOOP("This run")),
        bold);
    //: Column head: the figures of all the player's runs.
    SetDesignedFont(
        fixed(MakeLabel(Panel1, QString(), 304, 8, 96, 16, Qt::AlignRight), QT_TR_NOOP("All runs")),
        bold);
    // In the order of FigureRow: the loop below uses one index for the caption and both values, so
    // a row moved in one place must move in the other.
    const std::array<const char*, Rows> captions{
        QT_TR_NOOP("Decisions judged:"),  QT_TR_NOOP("Mistakes:"),
        QT_TR_NOOP("Cost in stakes:"),    QT_TR_NOOP("Cost in credits:"),
        QT_TR_NOOP("Your holds return:"), QT_TR_NOOP("Perfect play returns:")};
    for (int row = 0; row < Rows; ++row) {
        const int y = FiguresTop + RowStep * row;
        fixed(MakeLabel(Panel1, QString(), 8, y, 180, 16, Qt::AlignRight | Qt::AlignTop),
              captions[row]);
        LAB_ThisRun[row] = MakeValue(Panel1, 196, y);
        LAB_AllRuns[row] = MakeValue(Panel1, 304, y);
    }

    // 28 + 18 * 6 + 8 = 144. What lies below follows from it, so a further row of figures moves
    // the rest down and shortens the list.
    const int summaryTop = FiguresTop + RowStep * Rows + 8;
    LAB_Summary =
        MakeLabel(Panel1, QString(), 16, summaryTop, 392, 30, Qt::AlignLeft | Qt::AlignTop);
    SetDesignedFont(LAB_Summary, SansFont(12, true));
    LAB_Summary->setWordWrap(true);
    LAB_Judged = fixed(
        MakeLabel(Panel1, QString(), 16, summaryTop + 32, 392, 60, Qt::AlignLeft | Qt::AlignTop),
        QT_TR_NOOP("Both returns are per credit perfect play stakes on the same hands, second "
                   "stakes included: they differ by what the mistakes cost. Click a mistake, or "
                   "press Enter, for all its choices."));
    SetDesignedFont(LAB_Judged, SansFont(11));
    LAB_Judged->setWordWrap(true);

    const int listTop = summaryTop + 98;
    SetDesignedFont(
        fixed(MakeLabel(Panel1, QString(), 16, listTop, 392, 16, Qt::AlignLeft | Qt::AlignTop),
              QT_TR_NOOP("Latest mistakes, the latest first:")),
        bold);
    SCR_Mistakes = new QScrollArea(Panel1);
    // The list takes the height that is left: it starts at 242 + 20 = 262 and is 500 - 16 - 262 -
    // 44 = 178 high, so it ends at 440, 8 above the buttons.
    Place(SCR_Mistakes, 8, listTop + 20, 408, FormHeight - 16 - (listTop + 20) - 44);
    SCR_Mistakes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SCR_Mistakes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SCR_Mistakes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Made without a parent, because the scroll area takes ownership in setWidget.
    LST_Mistakes = new MistakeList;
    SCR_Mistakes->setWidget(LST_Mistakes);
    LST_Mistakes->Opened = [this](const JudgedHold& mistake) { OpenMistake(mistake); };

    const int buttonsTop = FormHeight - 16 - 36;
    BT_Clear = new QPushButton(Panel1);
    Place(BT_Clear, 16, buttonsTop, 121, 25);
    SetDesignedFont(BT_Clear, SansFont(11, true));
    BT_HowAmIDoing = new QPushButton(Panel1);
    Place(BT_HowAmIDoing, 145, buttonsTop, 130, 25);
    SetDesignedFont(BT_HowAmIDoing, SansFont(11, true));
    BT_Close = new QPushButton(OkPicture(), QString(), Panel1);
    Place(BT_Close, FormWidth - 16 - 16 - 105, buttonsTop, 105, 25);
    SetDesignedFont(BT_Close, SansFont(11, true));
    BT_Close->setDefault(true);
}

void TFM_YourPlay::Retranslate() {
    // Leaves a title that ShowFigures has set with the player's name, which the plain one would
    // wipe out.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("Your play"));
    for (const auto& [label, words] : FixedWords)
        label->setText(tr(words));
    BT_Clear->setText(tr("C&lear figures"));
    BT_HowAmIDoing->setText(tr("&How am I doing?"));
    BT_Close->setText(tr("&Ok"));
}

// Escape is handled here since this is a QWidget, not a QDialog. Other keys, and Escape with a
// modifier, go to the base class.
void TFM_YourPlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFM_YourPlay::OpenMistake(const JudgedHold& mistake) {
    // This window is the parent, so the second one is deleted with it and the pointer stays good
    // for as long as this window lives.
    if (FM_MistakeChoices == nullptr)
        FM_MistakeChoices = new TFM_MistakeChoices(this);
    // Placed just when it is about to appear: one that is already open stays where the player
    // moved it and merely changes its contents.
    if (!FM_MistakeChoices->isVisible())
        PlaceBeside(FM_MistakeChoices, this);
    FM_MistakeChoices->ShowMistake(mistake, CardsBitmap);
    FM_MistakeChoices->show();
    // Showing a window that is already visible does not bring it forward, so it is raised and
    // given the focus as well.
    FM_MistakeChoices->raise();
    FM_MistakeChoices->activateWindow();
}

void TFM_YourPlay::ShowFigures(const QString& playerName, const PlayFigures& figures,
                               const QImage& cardsBitmap) {
    // Kept because a mistake may be opened long after this call returns. QImage shares its data
    // between copies, so this does not copy the pixels.
    CardsBitmap = cardsBitmap;
    setWindowTitle(tr("%1 - your play").arg(playerName));
    // Rows bounds the loop, so the cast yields just the six figures.
    for (int row = 0; row < Rows; ++row) {
        LAB_ThisRun[row]->setText(Value(figures.ThisRun, static_cast<FigureRow>(row)));
        LAB_AllRuns[row]->setText(Value(figures.AllRuns, static_cast<FigureRow>(row)));
    }
    // The sentence speaks of all runs, so after a good run it can differ from the first column.
    LAB_Summary->setText(ReturnSummary(figures.AllRuns));
    // The list is replaced on each call, together with the pictures it draws the cards from.
    LST_Mistakes->SetMistakes(figures.Recent, cardsBitmap);
}
