#pragma once
// The look both programs were drawn for: the bevelled "Windows" style at the zoom, silver
// faces, and Liberation fonts standing in for Arial and Courier New with the same metrics.

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;
class QWidget;

void ApplyLunvexStyle(QApplication& app);

// Arial (Liberation Sans) or Courier New (Liberation Mono) at a designed pixel height.
QFont SansFont(int pixels, bool bold = false);
QFont MonoFont(int pixels, bool bold = false);

inline constexpr QRgb NavyColour = 0xFF000080;

// Sets one colour of a widget's palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour);

// Paints the whole background of a window or panel in one colour.
void FillBackground(QWidget* widget, QColor colour);
