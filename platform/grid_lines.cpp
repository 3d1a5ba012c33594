/*
 * Paints the cell's content in a rectangle zoom - 1 pixels short on the right and bottom, then
 * fills those two strips with the style's grid colour.
 */
#include "platform/grid_lines.h"

#include "platform/zoom.h"

#include <QPainter>
#include <QWidget>

void ZoomedGridLines::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const int rest = ZoomOf(option.widget) - 1;
    QStyleOptionViewItem cell = option;
    cell.rect.adjust(0, 0, -rest, -rest);
    QStyledItemDelegate::paint(painter, cell, index);
    if (rest == 0)
        return;
    const QWidget* grid = option.widget;
    const QColor colour = QColor::fromRgba(
        QRgb(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
    const QRect r = option.rect;
    // QRect::right() is the last column inside: with left 0, width 50 and rest 2, the strip covers
    // columns 48 and 49.
    painter->fillRect(QRect(r.right() + 1 - rest, r.top(), rest, r.height()), colour);
    painter->fillRect(QRect(r.left(), r.bottom() + 1 - rest, r.width(), rest), colour);
}
