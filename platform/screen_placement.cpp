#include "platform/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>

bool FrameOnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}
