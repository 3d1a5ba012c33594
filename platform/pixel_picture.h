#pragma once
// Pixel pictures on screen: every picture pixel a block of whole device pixels, never
// smoothed, whatever the zoom and the desktop's scale.

#include <QImage>
#include <QPoint>

class QPainter;

// The picture at scale device pixels per pixel. Each device pixel takes the picture pixel
// under its centre, counted from the picture's corner, so a whole-number scale gives equal
// blocks and a scale of 1.5 gives the same 2-pixel pattern every 3 device pixels.
QImage BlockScaled(const QImage& picture, double scale);

// Draws picture with its top-left at `at`, each pixel zoom x zoom device-independent pixels.
void DrawPixelPicture(QPainter& painter, QPoint at, const QImage& picture, int zoom);
