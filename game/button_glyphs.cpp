/*
 * Draws a tick into a small transparent pixmap and builds an icon from two of them, green for the
 * normal state and grey with a white shadow for the disabled one.
 */
#include "button_glyphs.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Tick(const QColor& colour, const QColor& shadow) {
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint points[] = {{3, 9}, {7, 13}, {15, 4}};
    // A default QColor is invalid and means no shadow. The shadow is drawn first, one pixel down
    // and right, so that the tick lies over it.
    if (shadow.isValid()) {
        painter.setPen(QPen(shadow, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.translate(1, 1);
        painter.drawPolyline(points, 3);
        painter.translate(-1, -1);
    }
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(points, 3);
    return pixmap;
}

} // namespace

QIcon OkGlyph() {
    QIcon icon;
    icon.addPixmap(Tick(QColor(0, 128, 0), QColor()), QIcon::Normal);
    icon.addPixmap(Tick(QColor(128, 128, 128), Qt::white), QIcon::Disabled);
    return icon;
}
