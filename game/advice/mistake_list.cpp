/*
 * Draws judged mistakes as rows of one fixed height, lets the mouse or the keys choose one, and
 * works out what the strategy does with the same hand. SetMistakes keeps its own copy of the list,
 * brings the chosen row back into range and resizes the widget, which a scroll area may hold.
 * paintEvent turns the area to repaint into row numbers and PaintRow draws them, asking
 * ChartHoldText for the last line of text. Layout is reckoned in designed pixels and multiplied by
 * the zoom when drawn. A row chosen goes out through Opened.
 */
#include "game/advice/mistake_list.h"

#include "game/advice/choice_text.h"
#include "game/advice/strategy_rows.h"
#include "game/display/card_cell.h"
#include "game/display/held_cards.h"
#include "game/display/hold_lamps.h"
#include "platform/app_style.h"
#include "platform/zoom.h"
#include "rules/hold_evaluator.h"
#include "rules/pay_table.h"
#include "rules/shipped_charts.h"
#include "rules/shipped_three_deal_charts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <optional>

namespace {

constexpr int CardsLeft = 4;
constexpr int CardsTop = 4;
constexpr int LampTop = CardsTop + HeldCardsLampTop;
// The text column starts 6 designed pixels to the right of the fifth card.
constexpr int TextLeft = CardsLeft + 5 * CardCellWidth + 6;

} // namespace

namespace {

// The sum of multipliers over the next deal of each hold: they break ties between holds alike in
// ranks, as the strategy's figures count them. Of the first deal, from its cards alone; at HOLD
// AGAIN?, from the values of the choices, which order holds of one size as their sums do.
std::optional<std::array<std::int64_t, 32>> PaySums(const JudgedHold& m, bool joker) {
    std::array<std::int64_t, 32> sums{};
    // The index into the sums is the hold's mask, one bit for each of five cards, hence 32 entries
    // from 0 to 31.
    if (m.Kind != Decision::ThirdDeal) {
        // The hand's own cards are marked as used, so that they do not count among those still to
        // be drawn.
        UsedCardFlags used{};
        for (const CardCode c : m.Cards)
            used[static_cast<std::size_t>(c)] = true;
        const HoldOutcomes outcomes = EvaluateHolds(GameDrawCounts(joker ? 53 : 52), m.Cards, used,
                                                    MultipliersOf(BuiltInPayTable()));
        for (std::size_t hold = 0; hold < sums.size(); ++hold)
            sums[hold] = outcomes[hold].PaySum;
        return sums;
    }
    std::bitset<32> known;
    for (const ChoiceValue& c : m.Choices)
        if (c.Choice < sums.size()) {
            // Values become whole billionths of a stake, so that equal holds compare as equal
            // integers: 1.25 gives 1,250,000,000. A choice of 32 or more is no hold mask and has
            // no place in the array, so the test above passes over it.
            sums[c.Choice] = std::llround(c.Value * 1e9);
            known.set(c.Choice);
        }
    // A hold without a value would stand at 0 and lose or win ties wrongly, so sums with a gap are
    // not given at all. A mistake kept without its choices ends here.
    if (!known.all())
        return std::nullopt;
    return sums;
}

} // namespace

// Returns an empty string when no row or line fits the hand; PaintRow then draws no strategy line.
QString ChartHoldText(const JudgedHold& m, std::int16_t deckSize) {
    // A hand that holds the joker is set against the joker's chart even when deckSize is 52, as
    // the other chart has no such card.
    const bool joker =
        deckSize > 52 || std::find(m.Cards.begin(), m.Cards.end(), JokerCode) != m.Cards.end();
    const auto paySums = PaySums(m, joker);
    // Points into paySums, which must therefore outlive the lookups below. Null means that there
    // are no sums to break ties with.
    const std::array<std::int64_t, 32>* sums = paySums ? &*paySums : nullptr;
    if (m.Kind == Decision::ThirdDeal) {
        const HoldAgainTable& table = ShippedThreeDealChart(joker).Chart.HoldAgain;
        const HoldAgainChoice choice = HoldAgainByTable(table, m.Cards, sums);
        if (choice.Row < 0)
            return {};
        const HoldAgainRow& row = table.Rows[static_cast<std::size_t>(choice.Row)];
        // choice.Line is used as an index into row.Take only after this test, when the table takes
        // the third deal.
        if (!choice.TakeThirdDeal())
            //: What the strategy's HOLD AGAIN? table does with this kind of hand.
            return QCoreApplication::translate("TFM_YourPlay", "The table collects: %1")
                .arg(HoldAgainKindText(row));
        //: The strategy's HOLD AGAIN? table: a third deal holding these cards, by this line.
        return QCoreApplication::translate("TFM_YourPlay", "The table deals again holding %1: %2")
            .arg(ChoiceText(choice.HoldMask),
                 ChartLineName(row.Take[static_cast<std::size_t>(choice.Line)].Patterns));
    }
    // The first hold of a three-deal hand has a chart of its own; the hold before the last deal
    // uses the ordinary chart.
    const auto& lines = m.Kind == Decision::FirstHold
                            ? ShippedThreeDealChart(joker).Chart.FirstHold.Lines
                            : ShippedChart(joker).Lines;
    const ChartChoice chart = ChartHold(lines, m.Cards, sums);
    if (chart.Line < 0)
        return {};
    return QCoreApplication::translate("TFM_YourPlay", "The chart holds %1: line %2, %3")
        .arg(ChoiceText(chart.HoldMask))
        .arg(chart.Line + 1)
        .arg(ChartLineName(lines[static_cast<std::size_t>(chart.Line)].Patterns));
}

MistakeList::MistakeList(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    FitSize();
    OnZoomChange(this, [this] {
        FitSize();
        update();
    });
}

void MistakeList::SetMistakes(const std::deque<JudgedHold>& mistakes, const QImage& cardsBitmap) {
    Mistakes = mistakes;
    CardsBitmap = cardsBitmap;
    // Keeps the choice within the new list: row 5 of a list cut to 3 becomes 2, and an empty list
    // gives -1. A choice of -1 stays -1 until a click, a key or the focus changes it.
    Current = std::min<int>(Current, static_cast<int>(Mistakes.size()) - 1);
    FitSize();
    update();
}

void MistakeList::FitSize() {
    // An empty list keeps the height of one row, where paintEvent writes its message. Three
    // mistakes make 3 x 88 = 264 designed pixels.
    const int rows = std::max<int>(1, static_cast<int>(Mistakes.size()));
    setFixedSize(Zoomed(this, ListWidth), Zoomed(this, RowHeight * rows));
}

void MistakeList::PaintRow(QPainter& painter, std::size_t n, int y, int zoom) const {
    const QColor face = QApplication::palette().color(QPalette::Button);
    const JudgedHold& m = Mistakes[n];
    DrawHeldCards(painter, QPoint(CardsLeft, y + CardsTop), m.Cards, m.HeldMask, CardsBitmap, face,
                  zoom);
    QFont font = SansFont(11, true);
    font.setPixelSize(11 * zoom);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int line = 15;
    // The baseline of the first line; write moves it down 15 each time, so the four lines stand at
    // y + 15, 30, 45 and 60.
    int base = y + CardsTop + 11;
    auto write = [&](const QString& text) {
        painter.drawText(QPoint(TextLeft, base) * zoom, text);
        base += line;
    };
    write(PlayedText(m));
    write(BestText(m));
    painter.setPen(QColor::fromRgb(NavyColour));
    write(QCoreApplication::translate("TFM_YourPlay", "Cost: %1 stakes").arg(CostText(m.Cost, 3)));
    write(QCoreApplication::translate("TFM_YourPlay", "%1 credits at a stake of %2")
              .arg(CostText(m.CostCredits(), 2))
              .arg(m.Stake));
    if (const QString chart = ChartHoldText(m, ChartDeck); !chart.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font);
        // The text is cut with an ellipsis at 392 - 8 = 384 designed pixels, which leaves 4 free
        // at either side.
        painter.drawText(QPoint(CardsLeft, y + LampTop + HoldLampHeight + 14) * zoom,
                         metrics.elidedText(chart, Qt::ElideRight, (ListWidth - 8) * zoom));
    }
    // The frame shows which row the keys act on, so it is drawn only with the focus. It stops
    // short of the dark dividing line at y + 87.
    if (hasFocus() && static_cast<int>(n) == Current) {
        painter.setPen(QPen(QApplication::palette().color(QPalette::Highlight), zoom));
        painter.drawRect(
            QRect(QPoint(1, y + 1) * zoom, QSize(ListWidth - 3, RowHeight - 4) * zoom));
    }
    painter.fillRect(QRect(QPoint(0, y + RowHeight - 1) * zoom, QSize(ListWidth, 1) * zoom),
                     QApplication::palette().color(QPalette::Dark));
}

// At zoom 1 a click at y = 200 falls in row 200 / 88 = 2. The bound also rejects a click on the
// message of an empty list.
void MistakeList::mousePressEvent(QMouseEvent* event) {
    const int row = event->position().toPoint().y() / Zoomed(this, RowHeight);
    if (event->button() != Qt::LeftButton || row < 0 || row >= static_cast<int>(Mistakes.size())) {
        QWidget::mousePressEvent(event);
        return;
    }
    Current = row;
    update();
    // Opened receives a reference into Mistakes, which a call of SetMistakes replaces; a handler
    // that makes one must not use the reference afterwards.
    if (Opened)
        Opened(Mistakes[static_cast<std::size_t>(row)]);
}

void MistakeList::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(Mistakes.size());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (count > 0) {
            // From -1, Down gives row 0; at either end the choice stays where it is instead of
            // wrapping round.
            Current = std::clamp(Current + (event->key() == Qt::Key_Up ? -1 : 1), 0, count - 1);
            ShowCurrent();
        }
        // Returning without the base class keeps the key accepted, so the arrows do not also
        // scroll an enclosing area.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Current can be -1 with the focus here, when the list was emptied and filled again; Enter
        // then opens the first row.
        if (count > 0 && Opened)
            Opened(Mistakes[static_cast<std::size_t>(std::max(Current, 0))]);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MistakeList::focusInEvent(QFocusEvent* event) {
    Current = std::max(Current, 0);
    ShowCurrent();
    QWidget::focusInEvent(event);
}

// Repaints to take away the frame, which PaintRow draws only with the focus.
void MistakeList::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// A scroll area's widget is the child of its viewport, so the area is the parent's parent.
// Elsewhere the cast gives null and only the repaint is left. The row's middle with a margin of
// half a row brings the whole row into view: for row 2 that is 220 with 44 either side, 176 to
// 264.
void MistakeList::ShowCurrent() {
    if (auto* area =
            qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        area->ensureVisible(0, Zoomed(this, RowHeight * Current + RowHeight / 2), 0,
                            Zoomed(this, RowHeight / 2));
    update();
}

void MistakeList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QApplication::palette().color(QPalette::Button));
    const int zoom = ZoomOf(this);
    if (Mistakes.empty()) {
        QFont font = SansFont(13);
        font.setPixelSize(13 * zoom);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter,
                         QCoreApplication::translate("TFM_YourPlay", "No mistakes yet."));
        return;
    }
    // Only the rows the scroll area shows.
    const int rowHeight = RowHeight * zoom;
    // At zoom 1 an area from y = 100 to 300 needs rows 1 to 3. The last is held to the end of the
    // list.
    const int first = event->rect().top() / rowHeight;
    const int last =
        std::min(event->rect().bottom() / rowHeight, static_cast<int>(Mistakes.size()) - 1);
    // The top is passed without the zoom, because PaintRow multiplies it in itself.
    for (int n = first; n <= last; ++n)
        PaintRow(painter, static_cast<std::size_t>(n), RowHeight * n, zoom);
}
