#pragma once
// The old canvas's pattern brush and brush copy on a 32-bit QImage canvas. A brush is a small
// picture repeated across the canvas from an origin; an empty brush paints black.

#include <QImage>
#include <QPoint>
#include <QRect>

// Fills area of canvas with brush, its tiles aligned to origin.
void FillWithBrush(QImage& canvas, const QRect& area, const QImage& brush, QPoint origin);

// Copies source rectangle `from` to canvas at `to`; source pixels of exactly key are painted
// with the brush instead. Pixels outside the canvas are clipped; parts of `from` outside the
// source are painted with the brush.
void BrushCopy(QImage& canvas, QPoint to, const QImage& source, const QRect& from, QRgb key,
               const QImage& brush, QPoint origin);
