/*
 * Builds the shared frame and labels of the figure windows from designed measures. Each widget is
 * created with a parent, which owns and deletes it, so callers must not delete the returned
 * pointers themselves.
 */
#include "game/advice/figure_window.h"

#include "platform/app_style.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

QFrame* MakeFigurePanel(QWidget* window, int width, int height) {
    SetDesignedFixedSize(window, width, height);
    SetDesignedFont(window, SansFont(13));
    FillBackground(window, QColor::fromRgb(NavyColour));
    auto* panel = new QFrame(window);
    // Taking 16 off each measure leaves an even navy border: a window of 300 x 200 gets a panel of
    // 284 x 184.
    Place(panel, 8, 8, width - 16, height - 16);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FillBackground(panel, QApplication::palette().color(QPalette::Button));
    return panel;
}

QLabel* MakeFigureLabel(QWidget* parent, QRect designed, Qt::Alignment align, const QFont& font) {
    auto* label = new QLabel(parent);
    Place(label, designed);
    label->setAlignment(align);
    SetDesignedFont(label, font);
    return label;
}

QLabel* MakeNavyFigure(QWidget* parent, QRect designed) {
    QLabel* label =
        MakeFigureLabel(parent, designed, Qt::AlignRight | Qt::AlignVCenter, MonoFont(11, true));
    SetColour(label, QPalette::WindowText, QColor::fromRgb(NavyColour));
    return label;
}
