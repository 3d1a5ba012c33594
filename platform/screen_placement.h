#pragma once
// Whether a window placed at a remembered position can be seen: a monitor that was there when
// the position was saved may be gone.

#include <QRect>

// True when frame overlaps the available area of some screen.
bool FrameOnSomeScreen(const QRect& frame);
