#include "game/advice/chart_list.h"

#include "game/display/card_cell.h"
#include "game/display/held_cards.h"
#include "platform/app_style.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "rules/hold_pattern_names.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The line of the hand on the table stands on a pale yellow.
constexpr QRgb MarkedColour = 0xFFFFF0A0;
constexpr int NumberWidth = 24;
constexpr int CardsLeft = NumberWidth + 4;
constexpr int CardsTop = 3;
constexpr int TextLeft = CardsLeft + 5 * CardCellWidth + 6;
constexpr int TextWidth = ChartList::ListWidth - TextLeft - 4;

// A share as a percentage in the interface's figures; one too small to show at that many
// places as "< 0.0001 %".
QString Share(double share, int decimals) {
    if (share > 0 && QString::number(share * 100, 'f', decimals).toDouble() == 0)
        return QStringLiteral("< ") +
               InterfaceLanguage::Decimal(std::pow(10.0, -decimals), decimals) +
               QStringLiteral(" %");
    return InterfaceLanguage::Decimal(share * 100, decimals) + QStringLiteral(" %");
}

} // namespace

ChartList::ChartList(QWidget* parent) : QWidget(parent) {
    FitSize();
    OnZoomChange(this, [this] {
        FitSize();
        update();
    });
}

QString ChartLineName(const std::vector<HoldPattern>& patterns) {
    //: The language of the strategy chart's line names: ENG or ITA.
    const bool italian =
        QCoreApplication::translate("TFM_Strategy", "ENG") == QStringLiteral("ITA");
    return QString::fromStdString(
        RowName(patterns, italian ? NameLanguage::Italian : NameLanguage::English));
}

void ChartList::SetChart(const StrategyChart& chart, const QImage& cardsBitmap) {
    Chart = chart;
    Names.clear();
    for (const ChartLine& line : Chart.Lines)
        Names << ChartLineName(line.Patterns);
    CardsBitmap = cardsBitmap;
    MarkedLine = std::min<int>(MarkedLine, static_cast<int>(Chart.Lines.size()) - 1);
    FitSize();
    update();
}

void ChartList::SetMarked(int line) {
    if (line == MarkedLine)
        return;
    MarkedLine = line;
    update();
}

void ChartList::FitSize() {
    const int rows = std::max<int>(1, static_cast<int>(Chart.Lines.size()));
    setFixedSize(Zoomed(this, ListWidth), Zoomed(this, RowHeight * rows));
}

void ChartList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int zoom = ZoomOf(this);
    painter.fillRect(event->rect(), QApplication::palette().color(QPalette::Button));
    const int first = std::max(0, event->rect().top() / Zoomed(this, RowHeight));
    const int last = std::min<int>(static_cast<int>(Chart.Lines.size()) - 1,
                                   event->rect().bottom() / Zoomed(this, RowHeight));
    for (int n = first; n <= last; ++n)
        PaintRow(painter, n, RowHeight * n, zoom);
}

void ChartList::PaintRow(QPainter& painter, int n, int y, int zoom) const {
    const ChartLine& line = Chart.Lines[static_cast<std::size_t>(n)];
    const QColor face = QApplication::palette().color(QPalette::Button);
    const bool marked = n == MarkedLine;
    if (marked) {
        // The number and the words on yellow, the whole line in a navy frame.
        const QColor yellow = QColor::fromRgb(MarkedColour);
        painter.fillRect(QRect(QPoint(0, y) * zoom, QSize(CardsLeft - 2, RowHeight - 1) * zoom),
                         yellow);
        painter.fillRect(QRect(QPoint(TextLeft - 4, y) * zoom,
                               QSize(ListWidth - TextLeft + 4, RowHeight - 1) * zoom),
                         yellow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(NavyColour));
        for (const QRect& edge :
             {QRect(0, y, ListWidth, 2), QRect(0, y + RowHeight - 3, ListWidth, 2),
              QRect(0, y, 2, RowHeight - 1), QRect(ListWidth - 2, y, 2, RowHeight - 1)})
            painter.drawRect(QRect(edge.topLeft() * zoom, edge.size() * zoom));
        painter.setBrush(Qt::NoBrush);
    }
    DrawHeldCards(painter, QPoint(CardsLeft, y + CardsTop), line.Example, line.ExampleHold,
                  CardsBitmap, face, zoom);
    const auto font = [&](int size, bool bold) {
        QFont f = SansFont(size, bold);
        f.setPixelSize(size * zoom);
        return f;
    };
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font(13, true));
    painter.drawText(QRect(QPoint(0, y + CardsTop) * zoom, QSize(NumberWidth, 18) * zoom),
                     Qt::AlignRight | Qt::AlignTop, QString::number(n + 1));
    painter.setFont(font(11, true));
    painter.drawText(QRect(QPoint(TextLeft, y + CardsTop) * zoom, QSize(TextWidth, 52) * zoom),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Names.value(n));
    painter.setFont(font(11, false));
    const QString decides = Share(static_cast<double>(line.Decides) / Chart.Deals, 4);
    const QString figures =
        line.Cost > 0 ? QCoreApplication::translate("TFM_Strategy", "Decides %1, costs %2")
                            .arg(decides, Share(static_cast<double>(line.Cost) / Chart.Share(), 5))
                      : QCoreApplication::translate("TFM_Strategy", "Decides %1").arg(decides);
    painter.drawText(QRect(QPoint(TextLeft, y + 56) * zoom, QSize(TextWidth, 14) * zoom),
                     Qt::AlignLeft | Qt::AlignTop, figures);
    painter.fillRect(QRect(QPoint(0, y + RowHeight - 1) * zoom, QSize(ListWidth, 1) * zoom),
                     QApplication::palette().color(QPalette::Dark));
}
