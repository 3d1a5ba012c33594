/*
 * Paints small icons in code: Drawn supplies a transparent pixmap and a painter, and the function
 * passed to it does the drawing.
 */
#include "game/dialogs/dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int DesignedSize = 16;

// The picture at its designed size; the zoom shows each of its pixels as a block.
QIcon Drawn(void (*draw)(QPainter&)) {
    QPixmap pixmap(DesignedSize, DesignedSize);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter painter(&pixmap);
        draw(painter);
    }
    return QIcon(pixmap);
}

void DrawPlay(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    // Half coordinates put the one-pixel outline exactly on whole pixels. Smoothing is turned on
    // only afterwards, for the heart's curves.
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    QPainterPath heart;
    heart.moveTo(7.5, 12);
    // The left half rises from the tip at (7.5, 12) to the notch at (7.5, 5.5), and the right half
    // returns to the tip, closing the shape.
    heart.cubicTo(1, 7, 4, 2, 7.5, 5.5);
    heart.cubicTo(11, 2, 14, 7, 7.5, 12);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(heart);
}

void DrawOk(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
}

} // namespace

QIcon PlayPicture() {
    return Drawn(DrawPlay);
}

QIcon OkPicture() {
    return Drawn(DrawOk);
}
