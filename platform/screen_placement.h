#pragma once
// Placing windows on the screens there are: a monitor that was there when a position was saved
// may be gone, and a zoomed window may reach past the screen's edge.

#include <QRect>
#include <QSize>

// True when frame overlaps the available area of some screen.
bool FrameOnSomeScreen(const QRect& frame);

class QWidget;

// Moves a window, about to be shown, to the middle of its screen's available area.
void CentreOnScreen(QWidget* window);

// Where frame stands wholly within the available area of the screen it overlaps most (the
// primary screen when none); a frame larger than that area keeps its top-left corner in it.
QPoint KeptOnScreen(const QRect& frame);

// What the desktop's frame adds to window: its own once the desktop has framed it, before
// that the frame of owner (framed by the same desktop), else nothing.
QSize FrameExtent(const QWidget& window, const QWidget* owner);

// Keeps a window of the program, at every zoom, inside the available area of its screen (the
// screen of the window that owns it, before it is first shown): the window stands at the
// largest whole zoom, up to the program's, at which its designed frame fits there (designed:
// its designed fixed size, or the size given for a window of no fixed size), and one too
// large even at 1x is made as large as the area, its content given scroll bars. A window
// shown when the program's zoom changes is placed again with PlaceBeside. Every window the
// table opens calls it once, when its controls are made.
void FitOnScreen(QWidget* window, QSize designed = {});

// Places window, about to be shown or shown, within the available area of owner's screen:
// beside owner where the area has room, else over it, to the side with more room, so that
// part of owner stays in sight. A window of a designed fixed size larger than the area is made
// as large as the area, its content given scroll bars. Without a shown owner, the window is
// centred on its screen.
void PlaceBeside(QWidget* window, const QWidget* owner);
