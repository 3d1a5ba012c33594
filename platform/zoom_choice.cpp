/*
 * Works out zoom choices from plain numbers, without storing or applying them, and finds the
 * screen area they depend on.
 */
#include "platform/zoom_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

bool IsZoomKey(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::ControlModifier && (key == Qt::Key_Plus || key == Qt::Key_Equal ||
                                                key == Qt::Key_Minus || key == Qt::Key_0);
}

int ZoomChoiceAfter(int key, int shown, int largest) {
    if (key == Qt::Key_0)
        return 0;
    if (key == Qt::Key_Minus)
        return std::max(1, shown - 1);
    // Steps from the zoom shown, so plus at an automatic 2 chooses 3.
    return std::max(1, std::min(shown + 1, largest));
}

int ChosenZoom(int choice, int automatic, int largest) {
    // A choice of 5 shows as 3 where 3 is the largest; the automatic zoom passes unclamped.
    return choice > 0 ? std::max(1, std::min(choice, largest)) : automatic;
}

QRect AvailableArea(const QWidget& window, QPoint at) {
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr)
        screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}
