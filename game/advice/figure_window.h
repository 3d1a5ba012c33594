#pragma once
// The pieces the windows of figures share ("Fair play", "How am I doing", a mistake's choices): a
// navy window of a designed size holding one raised silver panel, and labels at designed places.

#include <QFont>
#include <QRect>

class QFrame;
class QLabel;
class QWidget;

// Sizes, fonts and colours window and returns its panel, 8 designed pixels inside it.
QFrame* MakeFigurePanel(QWidget* window, int width, int height);

QLabel* MakeFigureLabel(QWidget* parent, QRect designed, Qt::Alignment align, const QFont& font);
// A figure in the statistics' navy bold Courier, right-aligned.
QLabel* MakeNavyFigure(QWidget* parent, QRect designed);
