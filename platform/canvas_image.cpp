/*
 * Draws the canvas, black at first, at the current zoom on each paint event.
 */
#include "platform/canvas_image.h"

#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QPainter>

CanvasImage::CanvasImage(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent), Image(width, height, QImage::Format_RGB32) {
    Image.fill(Qt::black);
    Place(this, x, y, width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasImage::RepaintNow() {
    // repaint() paints before it returns, where update() would wait for the event loop.
    repaint();
}

void CanvasImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPixelPicture(painter, QPoint(0, 0), Image, ZoomOf(this));
}
