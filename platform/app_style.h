#pragma once
// The look both programs were drawn for: the bevelled "Windows" style, silver faces, and
// Liberation fonts standing in for Arial and Courier New with the same metrics.

#include <QColor>
#include <QFont>

class QApplication;

void ApplyLunvexStyle(QApplication& app);

// Arial (Liberation Sans) or Courier New (Liberation Mono) at a pixel height.
QFont SansFont(int pixels, bool bold = false);
QFont MonoFont(int pixels, bool bold = false);

inline constexpr QRgb NavyColour = 0xFF000080;
