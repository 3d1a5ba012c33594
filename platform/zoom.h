#pragma once
// The whole-number zoom of every window. Designed coordinates, sizes, fonts and frame lines
// are registered here once and applied multiplied by the zoom, so each window is its designed
// layout drawn at the zoomed size, and a change of zoom re-lays every window at once.

#include <QFont>
#include <QRect>
#include <QSize>

#include <functional>

class QObject;
class QWidget;

// The program's zoom, the table's.
int Zoom();
// Applies zoom (at least 1) to every window at once.
void SetZoom(int zoom);

inline int Zoomed(int designed) {
    return designed * Zoom();
}
inline QSize Zoomed(QSize designed) {
    return designed * Zoom();
}
// The designed pixels that hold pixels at the zoom: a size hint's, rounded up.
inline int DesignedPixels(int pixels) {
    return (pixels + Zoom() - 1) / Zoom();
}

// A window may stand at a lower zoom than the program's, where the program's would not fit
// its screen: the zoom of the window that holds widget (the program's for none), and the
// same helpers at it. Whatever a window draws or lays out uses its own.
int ZoomOf(const QWidget* widget);
inline int Zoomed(const QWidget* widget, int designed) {
    return designed * ZoomOf(widget);
}
inline QSize Zoomed(const QWidget* widget, QSize designed) {
    return designed * ZoomOf(widget);
}
inline int DesignedPixels(const QWidget* widget, int pixels) {
    return (pixels + ZoomOf(widget) - 1) / ZoomOf(widget);
}
// Lays window and its controls out at zoom, at most the program's, and runs the zoom
// listeners of what it holds; a window without fonts of its own takes the application's at
// that zoom.
void SetWindowZoom(QWidget* window, int zoom);
// From now on window follows the program's zoom up to largest(), asked at every change before
// anything is laid out anew.
void SetWindowZoomLimit(QWidget* window, std::function<int()> largest);

// The largest zoom at which designed fits into room, at least 1.
int LargestZoomFitting(QSize designed, QSize room);
// The zoom a window opens at: the largest whose designed frame fits within two thirds of the
// available height (and the whole width) of the screen, in the desktop's own units.
int AutomaticZoom(QSize designedFrame, QRect available);
// The game's table with its frame: both programs open at the zoom that fits it.
inline constexpr QSize TableFrameSize{262, 312};

// Designed geometry of a control, kept and applied at the zoom; a placed frame's lines are
// one designed pixel wide.
void Place(QWidget* widget, int x, int y, int width, int height);
inline void Place(QWidget* widget, QRect designed) {
    Place(widget, designed.x(), designed.y(), designed.width(), designed.height());
}
QRect DesignedGeometry(const QWidget* widget);
// The designed size of a fixed-size window.
void SetDesignedFixedSize(QWidget* window, int width, int height);
// That size, empty for a window of no fixed designed size.
QSize DesignedFixedSize(const QWidget* window);
// Hands a window's designed fixed size on to the widget that takes over its content (the
// page of a scroll area); the window itself may then take any size.
void MoveDesignedFixedSize(QWidget* window, QWidget* page);
// A font at its designed pixel size; shown at the zoomed size.
void SetDesignedFont(QWidget* widget, const QFont& font);
void SetDesignedApplicationFont(const QFont& font);

// The application's font at its designed size.
QFont DesignedApplicationFont();
// The designed pixels that hold text in the designed font at every zoom: the faces' hinting
// makes a zoomed text a pixel or two wider or narrower than k times the designed one.
QSize DesignedTextSize(const QFont& designed, const QString& text);

// Gives a tooltip just shown (Qt's own label) the application's font, margin and size at the
// zoom, so that it is its 1x design k times larger.
void ZoomToolTip(QWidget* tip);

// Runs changed after every change of zoom, the program's or that of receiver's window, while
// receiver lives.
void OnZoomChange(QObject* receiver, std::function<void()> changed);
