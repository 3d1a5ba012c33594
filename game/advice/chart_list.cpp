/*
 * Lays out and paints a column of chart rows in designed pixels, applying the zoom only when a
 * size, font or rectangle is handed on for drawing. SetRows turns the rows' heights into running
 * tops, and the widget's fixed size, the choice of rows to repaint and each row's place all come
 * from those tops. Marking a row changes how it is painted but not the layout. A change of zoom
 * refits and repaints the widget while the tops stay as they are.
 */
#include "game/advice/chart_list.h"

#include "game/display/card_cell.h"
#include "game/display/held_cards.h"
#include "platform/app_style.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The line of the hand on the table stands on a pale yellow.
constexpr QRgb MarkedColour = 0xFFFFF0A0;
constexpr int NumberWidth = 24;
constexpr int CardsLeft = NumberWidth + 4;
constexpr int CardsTop = 3;
constexpr int TextLeft = CardsLeft + 5 * CardCellWidth + 6;

QFont Font(int size, bool bold, int zoom) {
    QFont f = SansFont(size, bold);
    f.setPixelSize(size * zoom);
    return f;
}

} // namespace

int ChartRow::Height() const {
    switch (Type) {
    case Kind::Line:
        return ChartList::RowHeight;
    case Kind::Plain:
        return 36;
    case Kind::Heading:
        return 26;
    case Kind::Subheading:
        return 22;
    }
    return ChartList::RowHeight;
}

ChartList::ChartList(QWidget* parent) : QWidget(parent) {
    FitSize();
    OnZoomChange(this, [this] {
        FitSize();
        update();
    });
}

void ChartList::SetRows(std::vector<ChartRow> rows, const QImage& cardsBitmap) {
    Rows = std::move(rows);
    // Tops holds one entry more than there are rows: a heading of 26 and a line of 72 give 0, 26,
    // 98, the last being the height of the whole list.
    Tops.assign(1, 0);
    for (const ChartRow& row : Rows)
        Tops.push_back(Tops.back() + row.Height());
    CardsBitmap = cardsBitmap;
    // The mark is kept by index, not by content: with 5 new rows a mark at 9 falls to 4, and an
    // empty list makes it -1, no mark.
    MarkedRow = std::min(MarkedRow, RowCount() - 1);
    FitSize();
    update();
}

void ChartList::SetMarked(int row) {
    if (row == MarkedRow)
        return;
    MarkedRow = row;
    update();
}

QString ChartList::Name(int row) const {
    return row >= 0 && row < RowCount() ? Rows[static_cast<std::size_t>(row)].Name : QString();
}

// Takes any number: below 0 gives the first top, past the end the total height, and 0 before the
// first SetRows.
int ChartList::RowTop(int row) const {
    return Tops.empty() ? 0 : Tops[static_cast<std::size_t>(std::clamp(row, 0, RowCount()))];
}

// An empty list still gets the height of one line.
void ChartList::FitSize() {
    setFixedSize(Zoomed(this, ListWidth), Zoomed(this, std::max(RowHeight, RowTop(RowCount()))));
}

void ChartList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int zoom = ZoomOf(this);
    painter.fillRect(event->rect(), QApplication::palette().color(QPalette::Button));
    // Only the rows the scroll area shows.
    const int top = event->rect().top() / zoom;
    // Both divisions round down, so a partly touched designed pixel counts: at zoom 2 a strip from
    // 50 to 149 becomes 25 to 74, which with tops 0, 26, 98 repaints both rows.
    const int bottom = event->rect().bottom() / zoom;
    for (int n = 0; n < RowCount(); ++n)
        if (RowTop(n + 1) > top && RowTop(n) <= bottom)
            PaintRow(painter, n, RowTop(n), zoom);
}

void ChartList::PaintRow(QPainter& painter, int n, int y, int zoom) const {
    const ChartRow& row = Rows[static_cast<std::size_t>(n)];
    const int height = row.Height();
    const auto zoomed = [zoom](int x, int top, int width, int h) {
        return QRect(QPoint(x, top) * zoom, QSize(width, h) * zoom);
    };
    if (row.Type == ChartRow::Kind::Heading || row.Type == ChartRow::Kind::Subheading) {
        const bool heading = row.Type == ChartRow::Kind::Heading;
        painter.fillRect(zoomed(0, y, ListWidth, height),
                         heading ? QColor::fromRgb(NavyColour)
                                 : QApplication::palette().color(QPalette::Midlight));
        painter.setPen(heading ? QColor(Qt::white) : QColor::fromRgb(NavyColour));
        painter.setFont(Font(heading ? 13 : 12, true, zoom));
        painter.drawText(zoomed(8, y, ListWidth - 16, height), Qt::AlignLeft | Qt::AlignVCenter,
                         row.Name);
        if (!heading)
            painter.fillRect(zoomed(0, y + height - 1, ListWidth, 1),
                             QApplication::palette().color(QPalette::Dark));
        // Headings leave before the marking below, so a marked heading looks like any other.
        return;
    }
    const QColor face = QApplication::palette().color(QPalette::Button);
    if (n == MarkedRow) {
        // The number and the words on yellow, the whole line in a navy frame.
        const QColor yellow = QColor::fromRgb(MarkedColour);
        // The fills stop at height - 1 because the bottom pixel belongs to the dividing line drawn
        // last. The first two leave out the strip behind the cards; a plain row has no cards and
        // is filled right across.
        painter.fillRect(zoomed(0, y, CardsLeft - 2, height - 1), yellow);
        painter.fillRect(zoomed(TextLeft - 4, y, ListWidth - TextLeft + 4, height - 1), yellow);
        if (row.Type == ChartRow::Kind::Plain)
            painter.fillRect(zoomed(0, y, ListWidth, height - 1), yellow);
        const QColor navy = QColor::fromRgb(NavyColour);
        painter.fillRect(zoomed(0, y, ListWidth, 2), navy);
        painter.fillRect(zoomed(0, y + height - 3, ListWidth, 2), navy);
        painter.fillRect(zoomed(0, y, 2, height - 1), navy);
        painter.fillRect(zoomed(ListWidth - 2, y, 2, height - 1), navy);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    if (row.Type == ChartRow::Kind::Line)
        DrawHeldCards(painter, QPoint(CardsLeft, y + CardsTop), row.Example, row.ExampleHold,
                      CardsBitmap, face, zoom);
    painter.setFont(Font(13, true, zoom));
    painter.drawText(zoomed(0, y + CardsTop, NumberWidth, 18), Qt::AlignRight | Qt::AlignTop,
                     row.Number);
    // A line's words beside its cards; one with none has its name over its figures.
    const bool cards = row.Type == ChartRow::Kind::Line;
    const int left = cards ? TextLeft : CardsLeft;
    const int width = ListWidth - left - 4;
    painter.setFont(Font(11, true, zoom));
    // The name's box ends one pixel above the figures: 3 + 52 = 55 against 72 - 16 = 56 on a line,
    // 3 + 16 = 19 against 36 - 16 = 20 on a plain row. The row heights and these boxes must change
    // together.
    painter.drawText(zoomed(left, y + CardsTop, width, cards ? 52 : 16),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.Name);
    painter.setFont(Font(11, false, zoom));
    painter.drawText(zoomed(left, y + height - 16, width, 14), Qt::AlignLeft | Qt::AlignTop,
                     row.Figures);
    painter.fillRect(zoomed(0, y + height - 1, ListWidth, 1),
                     QApplication::palette().color(QPalette::Dark));
}
