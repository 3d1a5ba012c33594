// Every text of every window fits its control, whole and clear of its edges, at 1x, 2x and 3x,
// in English and in Italian: captions, labels, check boxes, group titles, table cells, the
// choices of a list, and the lines the mistakes list paints, with the widest figures.

#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_fair_play.h"
#include "game/advice/tfm_how_am_i_doing.h"
#include "game/advice/tfm_strategy.h"
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/tfm_stats.h"
#include "installer/install_window.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "tests/support/caption_pixels.h"
#include "tests/support/in_language.h"
#include "tests/support/table_play.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Gives SCOPED_TRACE and the overlap messages one label: window title, Qt class, then the words at
// fault. Many windows are checked in one loop, so without the title a failure on a short word
// could not be placed.
std::string Name(const QWidget* control, const QString& text) {
    return (u'"' + control->window()->windowTitle() + QStringLiteral("\" ") +
            control->metaObject()->className() + QStringLiteral(" \"") + text + u'"')
        .toStdString();
}

// Only labels and buttons give their words here. A MistakeList gives an empty string, so an
// overlap with one is told by its class and window title alone.
QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// A caption drawn whole inside its button, clear of the bevel (two designed pixels) by one
// designed pixel and one more for a push button, clear of the edge for a check box: a caption
// too long is cut, narrower than its words.
void ExpectCaptionFits(QAbstractButton* button, int zoom) {
    // The mark of a shortcut letter takes no width when drawn, so "&Deal" has to be measured as
    // "Deal".
    const QString words = QString(button->text()).remove(u'&');
    SCOPED_TRACE(Name(button, words));
    const QRect caption = CaptionPixels(button);
    // An empty rectangle would make the comparisons below meaningless. The assertion leaves this
    // function only, and the caller goes on to the next control.
    ASSERT_FALSE(caption.isEmpty());
    // At 2x a push button's margin is 3 * 2 + 1 = 7 pixels. QRect::right() is the last column
    // inside the rectangle, so in a button 100 wide the caption may reach column 99 - 7 = 92 and
    // no further.
    const int margin = qobject_cast<QPushButton*>(button) ? 3 * zoom + 1 : 1;
    // A check box or radio button has its indicator beside the caption, so the left margin is
    // asked of push buttons alone.
    if (qobject_cast<QPushButton*>(button)) {
        EXPECT_GE(caption.left(), margin);
    }
    EXPECT_LE(caption.right(), button->width() - 1 - margin);
    EXPECT_GE(caption.top(), 1);
    EXPECT_LE(caption.bottom(), button->height() - 2);
    // Ink is a little narrower than the advance, which counts the space around the glyphs, hence
    // the allowance of three designed pixels. At 2x, words with an advance of 60 must show at
    // least 54 pixels of ink; a caption cut short falls below that.
    EXPECT_GE(caption.width(), QFontMetrics(button->font()).horizontalAdvance(words) - 3 * zoom);
}

// A plain label's lines within its contents: wrapped to its width, or each line in it.
void ExpectLabelFits(QLabel* label) {
    // Drops an ampersand that no other follows: "&Name" becomes "Name", and "A && B" keeps its
    // first one and becomes "A & B", as a label draws it.
    const QString text = QString(label->text()).remove(QRegularExpression("&(?!&)"));
    SCOPED_TRACE(Name(label, text));
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        // The 100000 is height to spare: the text wraps at the label's real width, and the height
        // it then needs is what gets compared.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), room.height());
        return;
    }
    const QStringList lines = text.split(u'\n');
    // The ink of each line: the advance may hold a last glyph's bearing beyond it.
    for (const QString& line : lines)
        EXPECT_LE(metrics.boundingRect(line).width(), room.width()) << line.toStdString();
    // The first line takes the font's full height and each further one adds a line spacing. With a
    // height of 15 and a spacing of 17, three lines need 15 + 2 * 17 = 49 pixels.
    EXPECT_LE(metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), room.height());
}

void ExpectTableFits(QTableWidget* table, int zoom) {
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        // Two designed pixels of the column are kept free of text: at 3x a column 90 wide leaves
        // 84 for the words.
        const int room = table->columnWidth(column) - 2 * zoom;
        // A column may have no header item, and a hidden header shows no words to measure.
        if (const QTableWidgetItem* head = table->horizontalHeaderItem(column);
            head && table->horizontalHeader()->isVisible()) {
            SCOPED_TRACE(Name(table, head->text()));
            EXPECT_LE(
                QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(head->text()),
                room);
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem* item = table->item(row, column);
            // QTableWidget returns null for a cell that was never given an item.
            if (!item || item->text().isEmpty())
                continue;
            SCOPED_TRACE(Name(table, item->text()));
            // An item with no font of its own answers font() with a default QFont, not the
            // table's, so the role is asked first. Measuring with the default could pass a text
            // that is drawn larger.
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(item->text()), room);
        }
    }
}

void ExpectComboFits(QComboBox* box) {
    QStyleOptionComboBox option;
    // The style works out the text field from the option's rectangle, state and font, which
    // initFrom copies from the box. An option left empty would give a field unrelated to this box.
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    // Each choice is measured, not just the current one, since a longer one could be picked later.
    for (int i = 0; i < box->count(); ++i) {
        SCOPED_TRACE(Name(box, box->itemText(i)));
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->itemText(i)), field.width());
    }
}

// The mistakes list paints its lines itself: none reaches the list's last two designed columns.
void ExpectMistakeLinesFit(MistakeList* list, int zoom) {
    // The focus is taken off before the picture, so that nothing the list may paint for it lands
    // in the columns compared.
    list->clearFocus();
    // RGB32 pixels read back as opaque, as QColor::rgb() does, so the two can be compared as whole
    // values.
    const QImage picture = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    const int rowHeight = MistakeList::RowHeight * zoom;
    for (int y = 0; y < picture.height(); ++y) {
        if (y % rowHeight >= rowHeight - zoom)
            continue; // the rule under each row
        for (int x = picture.width() - 2 * zoom; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), face)
                << "a line reaches the edge at row " << y / rowHeight;
    }
}

// No two controls that show text lie over each other; neighbours may share a frame line.
void ExpectNoTextOverlaps(QWidget* window, int zoom) {
    std::vector<std::pair<QWidget*, QRect>> shown;
    // findChildren goes all the way down and also returns the contents of dialogs parented to this
    // window. Those have a window() of their own, and their coordinates mean nothing here.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
            dynamic_cast<MistakeList*>(control)) {
            // What is in sight: a scroll area's page cut to its view, a panel under another
            // not seen at all.
            if (const QRect seen = control->visibleRegion().boundingRect(); !seen.isEmpty())
                shown.emplace_back(control, seen.translated(control->mapTo(window, QPoint(0, 0))));
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            // A child always lies over its own parent, so such a pair says nothing about a clash.
            if (shown[i].first->isAncestorOf(shown[j].first) ||
                shown[j].first->isAncestorOf(shown[i].first))
                continue;
            const QRect both = shown[i].second & shown[j].second;
            // Both sides must exceed one designed pixel. At 2x a strip 2 wide and 80 high passes
            // as a shared frame line, while a patch of 3 by 3 fails.
            EXPECT_FALSE(both.width() > zoom && both.height() > zoom)
                << Name(shown[i].first, TextOf(shown[i].first)) << " over "
                << Name(shown[j].first, TextOf(shown[j].first));
        }
}

// zoom: the window's own, which the screen may hold below the table's.
void ExpectWindowFits(QWidget* window) {
    const int zoom = ZoomOf(window);
    SCOPED_TRACE(window->metaObject()->className() + std::string(" at ") + std::to_string(zoom));
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        // The first kind that matches decides the check. Rich text is passed over, as plain font
        // metrics would count its tags as letters.
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && !button->text().isEmpty())
            ExpectCaptionFits(button, zoom);
        else if (auto* label = qobject_cast<QLabel*>(control);
                 label && !label->text().isEmpty() && label->textFormat() != Qt::RichText &&
                 !Qt::mightBeRichText(label->text()))
            ExpectLabelFits(label);
        else if (auto* group = qobject_cast<QGroupBox*>(control);
                 group && !group->title().isEmpty()) {
            SCOPED_TRACE(Name(group, group->title()));
            // The title needs eight designed pixels besides its own width: at 2x, a title 60 wide
            // asks for a group at least 76 wide.
            EXPECT_LE(QFontMetrics(group->font())
                              .horizontalAdvance(QString(group->title()).remove(u'&')) +
                          8 * zoom,
                      group->width());
        } else if (auto* table = qobject_cast<QTableWidget*>(control))
            ExpectTableFits(table, zoom);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            ExpectComboFits(box);
        else if (auto* list = dynamic_cast<MistakeList*>(control))
            ExpectMistakeLinesFit(list, zoom);
    }
    ExpectNoTextOverlaps(window, zoom);
}

// The widest a judged mistake can be: every slot held, both ways, at the largest stake.
std::deque<JudgedHold> WidestMistakes() {
    const Hand cards{0, 13, 26, 39, 12};
    std::vector<ChoiceValue> choices{{0x1f, 50}, {0x0f, 1.25}, {CollectChoice, 2}, {0, 0.123}};
    std::deque<JudgedHold> mistakes;
    for (const Decision kind : {Decision::LastHold, Decision::FirstHold, Decision::ThirdDeal}) {
        for (const std::uint8_t played : {std::uint8_t{0x1f}, std::uint8_t{0}, CollectChoice}) {
            // Collecting is a choice only at the third deal, so the other two kinds give two
            // mistakes each.
            if (played == CollectChoice && kind != Decision::ThirdDeal)
                continue;
            JudgedHold m;
            m.Kind = kind;
            m.Cards = cards;
            m.HeldMask = played;
            // The best choice must differ from the one played: all five held is set against none,
            // and none or collecting against all five.
            m.BestMask = played == 0x1f ? 0 : 0x1f;
            m.Stake = 20;
            m.PlayedValue = -10.987;
            m.BestValue = 49.876;
            m.Cost = 43.21;
            m.Choices = choices;
            mistakes.push_back(m);
            // push_back stores a copy, so changing BestMask afterwards leaves the first one as it
            // was. The third deal thus gives five mistakes, and the deque holds 2 + 2 + 5 = 9.
            if (kind == Decision::ThirdDeal && played != CollectChoice) {
                m.BestMask = CollectChoice;
                mistakes.push_back(m);
            }
        }
    }
    return mistakes;
}

PlayFigures WidestFigures() {
    PlayFigures figures;
    // Both sets of totals get the same figures, so neither column can pass merely by holding
    // shorter numbers.
    for (PlayTotals* totals : {&figures.ThisRun, &figures.AllRuns}) {
        totals->Decisions = 9999999;
        totals->Mistakes = 999999;
        totals->Staked = 99999999;
        totals->BestStaked = 99999999;
        totals->PlayedReturn = 98765432.1;
        totals->BestReturn = 99543210.9;
        totals->CostStakes = 99999.999;
        totals->CostCredits = 999999.99;
    }
    figures.Recent = WidestMistakes();
    return figures;
}

class TextsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextsFit, EveryWindowsTextsAtOneTwoAndThreeTimes) {
    // Declared before the windows, so the language is set when their texts are made, and it is
    // destroyed after them.
    const InLanguage in(GetParam());
    TablePlay t(100);
    t.LoadDisplay();
    // A bet and a deal put cards on the table, which the strategy chart below takes as its hand.
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    TFM_Player player;
    player.ShowLanguages({QStringLiteral("ENG"), QStringLiteral("ITA")}, GetParam());
    TFM_About about(nullptr);
    about.LAB_Return->setText(t->PerfectPlayText());
    TFM_YourPlay play(nullptr);
    // W is among the widest letters of a proportional font, so a row of them stands for the widest
    // name.
    play.ShowFigures(QStringLiteral("WWWWWWWWWWWWWWWW"), WidestFigures(), t->CardsBitmap);
    TFM_MistakeChoices mistake(nullptr);
    HelpWindow help(nullptr);
    TFM_FairPlay fairPlay(nullptr);
    fairPlay.ShowFairPlay(QStringLiteral("WWWWWWWWWWWWWWWW"), {}, {});
    TFM_HowAmIDoing doing(nullptr);
    doing.ShowHowAmIDoing(QStringLiteral("WWWWWWWWWWWWWWWW"), {}, {}, {});
    TFM_Strategy strategy(nullptr);
    strategy.ShowChart(true, StrategyGame::ThreeDeals, t->CardsBitmap,
                       StrategyHand{t->Cards, t->UsedCards, false});
    lvsetup::TFM_Main setup;
    // The pointers own nothing: the windows belong to the locals above and to the table's fixture,
    // which outlive this vector.
    std::vector<QWidget*> windows{t.w.get(), &player,   t.stats.get(), &about, &play, &mistake,
                                  &help,     &strategy, &fairPlay,     &doing, &setup};
    for (int zoom = 1; zoom <= 3; ++zoom) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        // The windows stay open from one zoom to the next, so at 2x and 3x the check also covers a
        // window that is resized while shown. The events are handled once all are shown, before
        // anything is measured.
        for (QWidget* window : windows)
            window->show();
        QApplication::processEvents();
        for (QWidget* window : windows)
            ExpectWindowFits(window);
        // In the loop above, the first pass sees this window before it has been given a mistake.
        // Here it is refilled with each of the nine and measured again, since the texts change
        // with the kind of hold and the choice.
        for (const JudgedHold& m : WidestMistakes()) {
            mistake.ShowMistake(m, t->CardsBitmap);
            QApplication::processEvents();
            ExpectWindowFits(&mistake);
        }
    }
    // The zoom belongs to the program, not to these windows, and must not stay at 3 for the next
    // language. A failed assertion in a helper returns from that helper only, so this line is
    // still reached.
    SetZoom(0);
}

// The code serves twice: as the language the windows are made in and as the one chosen in the
// player dialog.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("ENG", "ITA"));

} // namespace
