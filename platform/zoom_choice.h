#pragma once
// The player's choice of zoom, the same in both programs: 0 for the automatic zoom, else a
// zoom kept within what the screen shows; Ctrl with + (or =) and - step it, Ctrl+0 goes back to
// the automatic one.

#include <QRect>
#include <Qt>

class QWidget;

// Ctrl with +, =, - or 0, on the keypad too, with or without Shift.
bool IsZoomKey(int key, Qt::KeyboardModifiers modifiers);
// The choice after a zoom key, from the zoom shown and the largest the screen holds.
int ZoomChoiceAfter(int key, int shown, int largest);
// The zoom of a choice: the automatic zoom for 0, else the choice within largest.
int ChosenZoom(int choice, int automatic, int largest);

// The available area of the screen at a point, else of the window's own screen.
QRect AvailableArea(const QWidget& window, QPoint at);
