#include "game/advice/mistake_list.h"

#include "game/display/card_cell.h"
#include "game/display/hold_lamps.h"
#include "platform/app_style.h"
#include "platform/brush_copy.h"
#include "rules/play_figures_text.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int CardsLeft = 4;
constexpr int CardsTop = 4;
constexpr int LampTop = CardsTop + CardHeight + 3;
constexpr int TextLeft = CardsLeft + 5 * CardCellWidth + 6;

QString SlotsText(std::uint8_t mask) {
    const std::string slots = HoldSlotsText(mask);
    if (slots == "-")
        return QStringLiteral("none");
    QString text;
    for (const char c : slots) {
        if (!text.isEmpty())
            text += u' ';
        text += QChar(c);
    }
    return text;
}

QString Payout(double stakes) {
    return QStringLiteral("X") + QString::number(stakes, 'f', 3);
}

} // namespace

MistakeList::MistakeList(QWidget* parent) : QWidget(parent) {
    setFixedSize(ListWidth, RowHeight);
}

void MistakeList::SetMistakes(const std::deque<JudgedHold>& mistakes, const QImage& cardsBitmap) {
    Mistakes = mistakes;
    CardsBitmap = cardsBitmap;
    setFixedSize(ListWidth, RowHeight * std::max<int>(1, static_cast<int>(Mistakes.size())));
    update();
}

QImage MistakeList::RowPicture(std::size_t n) const {
    const QColor face = QApplication::palette().color(QPalette::Button);
    QImage row(ListWidth, RowHeight, QImage::Format_RGB32);
    row.fill(face);
    const JudgedHold& m = Mistakes[n];
    QImage brush(1, 1, QImage::Format_RGB32);
    brush.fill(face);
    const QImage lit = HoldLampLit().copy(0, 0, 32, 10);
    const QImage unlit = HoldLampUnlit().copy(0, 0, 32, 10);
    QPainter painter(&row);
    for (int slot = 0; slot < 5; ++slot) {
        const int x = CardsLeft + CardCellWidth * slot;
        BrushCopy(row, QPoint(x, CardsTop), CardsBitmap, CardCell(m.Cards[slot]), CardKey, brush,
                  QPoint(0, 0));
        const bool held = m.HeldMask & (1 << slot);
        painter.drawImage(x + (CardWidth - 32) / 2, LampTop, held ? lit : unlit);
    }
    painter.setFont(SansFont(11, true));
    painter.setPen(Qt::black);
    const int line = 15;
    int y = CardsTop + 11;
    painter.drawText(TextLeft, y,
                     QStringLiteral("You held: ") + SlotsText(m.HeldMask) + QStringLiteral("  ") +
                         Payout(m.PlayedPayout));
    y += line;
    painter.drawText(TextLeft, y,
                     QStringLiteral("Best hold: ") + SlotsText(m.BestMask) + QStringLiteral("  ") +
                         Payout(m.BestPayout));
    y += line;
    painter.setPen(QColor::fromRgb(NavyColour));
    painter.drawText(TextLeft, y,
                     QStringLiteral("Cost: %1 stakes").arg(QString::number(m.Cost, 'f', 3)));
    y += line;
    painter.drawText(TextLeft, y,
                     QStringLiteral("%1 credits at a stake of %2")
                         .arg(QString::number(m.CostCredits(), 'f', 2))
                         .arg(m.Stake));
    painter.setPen(QApplication::palette().color(QPalette::Dark));
    painter.drawLine(0, RowHeight - 1, ListWidth, RowHeight - 1);
    return row;
}

void MistakeList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QApplication::palette().color(QPalette::Button));
    if (Mistakes.empty()) {
        painter.setFont(SansFont(13));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No mistakes yet."));
        return;
    }
    // Only the rows the scroll area shows.
    const int first = event->rect().top() / RowHeight;
    const int last =
        std::min(event->rect().bottom() / RowHeight, static_cast<int>(Mistakes.size()) - 1);
    for (int n = first; n <= last; ++n)
        painter.drawImage(0, RowHeight * n, RowPicture(static_cast<std::size_t>(n)));
}
