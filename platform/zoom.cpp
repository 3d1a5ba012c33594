/*
 * Keeps each widget's designed geometry, fixed size and font as dynamic properties on the widget
 * itself, and sets the real ones by multiplying them by the zoom of the widget's window. The
 * registering functions store a property and then call ApplyTo, which reads back whatever is
 * stored. A change of zoom stores the new number first, then restyles the widgets, then runs the
 * listeners and asks for repaints. The program's zoom, the designed application font, the
 * listeners and the window limits are shared state in function-local statics.
 */
#include "platform/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A property never set reads as an invalid QVariant, which is how ApplyTo tells that a widget has
// nothing registered under that key.
constexpr const char* GeometryKey = "lunvexDesignedGeometry";
constexpr const char* FixedSizeKey = "lunvexDesignedFixedSize";
constexpr const char* FontKey = "lunvexDesignedFont";
constexpr const char* WindowZoomKey = "lunvexWindowZoom";

int& CurrentZoom() {
    static int zoom = 1;
    return zoom;
}

QFont& ApplicationFont() {
    static QFont font;
    return font;
}

struct Listener {
    QPointer<QObject> Receiver;
    // Shared, so that a call outlives a move of the list and keeps what the listener holds.
    std::shared_ptr<std::function<void()>> Changed;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

struct ZoomLimit {
    QPointer<QWidget> Window;
    std::function<int()> Largest;
};

std::vector<ZoomLimit>& ZoomLimits() {
    static std::vector<ZoomLimit> limits;
    return limits;
}

// Only a font sized in pixels is scaled; one sized in points reports a pixel size of -1 and comes
// back unchanged.
QFont ZoomedFont(QFont font, int zoom) {
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * zoom);
    return font;
}

// Works from the designed values and never from the current ones, so repeated calls don't
// accumulate: a widget placed at 10, 20 with size 30 x 40 stands at 30, 60 with size 90 x 120 at
// zoom 3, however often this runs.
void ApplyTo(QWidget* widget) {
    const int zoom = ZoomOf(widget);
    const QVariant font = widget->property(FontKey);
    if (font.isValid())
        widget->setFont(ZoomedFont(font.value<QFont>(), zoom));
    else if (widget->isWindow() && widget->property(WindowZoomKey).isValid() &&
             ApplicationFont().pixelSize() > 0)
        widget->setFont(ZoomedFont(ApplicationFont(), zoom));
    // The fixed size goes before the geometry, because setGeometry is held within the widget's
    // minimum and maximum size.
    const QVariant size = widget->property(FixedSizeKey);
    if (size.isValid())
        widget->setFixedSize(size.toSize() * zoom);
    const QVariant geometry = widget->property(GeometryKey);
    if (geometry.isValid()) {
        const QRect r = geometry.toRect();
        widget->setGeometry(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom);
        if (auto* frame = qobject_cast<QFrame*>(widget))
            frame->setLineWidth(zoom);
    }
}

// The window a listener's receiver lies in, or none.
const QWidget* WindowOf(const QObject* object) {
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object)->window();
    return nullptr;
}

// Runs the listeners present now, by index: a listener may register another, which moves
// them all.
void RunListeners(const QWidget* window) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [](const Listener& l) { return l.Receiver.isNull(); });
    // The count is taken once, so listeners added during the run wait for the next change.
    // Receivers are checked again here because an earlier listener may have deleted a later one.
    for (std::size_t i = 0, n = listeners.size(); i < n; ++i) {
        if (listeners[i].Receiver.isNull() ||
            (window != nullptr && WindowOf(listeners[i].Receiver) != window))
            continue;
        const std::shared_ptr<std::function<void()>> changed = listeners[i].Changed;
        (*changed)();
    }
}

// The style's metrics have changed: frames, scroll areas and scroll bars measure anew.
void Restyle(QWidget* widget) {
    QEvent changed(QEvent::StyleChange);
    QApplication::sendEvent(widget, &changed);
    ApplyTo(widget);
}

} // namespace

int Zoom() {
    return CurrentZoom();
}

int ZoomOf(const QWidget* widget) {
    if (widget == nullptr)
        return Zoom();
    const QVariant own = widget->window()->property(WindowZoomKey);
    // The stored zoom is clamped again on reading: a window left at 3 reads as 2 once the
    // program's zoom is 2.
    return own.isValid() ? std::clamp(own.toInt(), 1, Zoom()) : Zoom();
}

// Only records the limit; it is first asked at the next SetZoom that changes the zoom.
void SetWindowZoomLimit(QWidget* window, std::function<int()> largest) {
    ZoomLimits().push_back({window, std::move(largest)});
}

void SetWindowZoom(QWidget* window, int zoom) {
    zoom = std::clamp(zoom, 1, Zoom());
    const QVariant before = window->property(WindowZoomKey);
    window->setProperty(WindowZoomKey, zoom);
    if (before.isValid() && before.toInt() == zoom && ZoomOf(window) == zoom)
        return;
    Restyle(window);
    // findChildren also returns dialogs parented to this window, which are windows with a zoom of
    // their own and are left out.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window)
            Restyle(widget);
    RunListeners(window);
    window->update();
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->update();
}

void SetZoom(int zoom) {
    zoom = std::max(1, zoom);
    if (zoom == CurrentZoom())
        return;
    CurrentZoom() = zoom;
    // Limits of destroyed windows go first, since the loop below dereferences each Window.
    std::erase_if(ZoomLimits(), [](const ZoomLimit& l) { return l.Window.isNull(); });
    // ZoomOf reads this property, so it must be set before Restyle. With zoom 4 and a largest of
    // 3, the window is laid out at 3.
    for (const ZoomLimit& limit : ZoomLimits())
        limit.Window->setProperty(WindowZoomKey, std::clamp(limit.Largest(), 1, zoom));
    if (ApplicationFont().pixelSize() > 0)
        QApplication::setFont(ZoomedFont(ApplicationFont(), zoom));
    for (QWidget* widget : QApplication::allWidgets())
        Restyle(widget);
    RunListeners(nullptr);
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

int LargestZoomFitting(QSize designed, QSize room) {
    // An empty size has a side of zero or less, which must not reach the divisions below.
    if (designed.isEmpty())
        return 1;
    return std::max(1,
                    std::min(room.width() / designed.width(), room.height() / designed.height()));
}

// For a 262 x 312 frame on a 1920 x 1080 area, the room is 1920 x 720; the width allows 7 and the
// height 2, so the zoom is 2.
int AutomaticZoom(QSize designedFrame, QRect available) {
    return LargestZoomFitting(designedFrame, QSize(available.width(), available.height() * 2 / 3));
}

void Place(QWidget* widget, int x, int y, int width, int height) {
    widget->setProperty(GeometryKey, QRect(x, y, width, height));
    ApplyTo(widget);
}

QRect DesignedGeometry(const QWidget* widget) {
    return widget->property(GeometryKey).toRect();
}

void SetDesignedFixedSize(QWidget* window, int width, int height) {
    window->setProperty(FixedSizeKey, QSize(width, height));
    ApplyTo(window);
}

QSize DesignedFixedSize(const QWidget* window) {
    return window->property(FixedSizeKey).toSize();
}

void MoveDesignedFixedSize(QWidget* window, QWidget* page) {
    page->setProperty(FixedSizeKey, window->property(FixedSizeKey));
    // With the property cleared, later zoom changes no longer fix the window's size; the limits
    // that setFixedSize left behind are lifted separately below.
    window->setProperty(FixedSizeKey, QVariant());
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ApplyTo(page);
}

void SetDesignedFont(QWidget* widget, const QFont& font) {
    widget->setProperty(FontKey, font);
    ApplyTo(widget);
}

void SetDesignedApplicationFont(const QFont& font) {
    ApplicationFont() = font;
    QApplication::setFont(ZoomedFont(font, Zoom()));
}

QFont DesignedApplicationFont() {
    return ApplicationFont().pixelSize() > 0 ? ApplicationFont() : QApplication::font();
}

QSize DesignedTextSize(const QFont& designed, const QString& text) {
    QSize size;
    for (int k = 1; k <= 4; ++k) {
        QFont font = designed;
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() * k);
        const QRect r = QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, text);
        // Rounds up and keeps the largest result of the four zooms: a text 33 pixels wide at 1 and
        // 100 at 3 needs (100 + 2) / 3 = 34 designed pixels.
        size = size.expandedTo(QSize((r.width() + k - 1) / k, (r.height() + k - 1) / k));
    }
    return size;
}

void ZoomToolTip(QWidget* tip) {
    auto* label = qobject_cast<QLabel*>(tip);
    if (label == nullptr)
        return;
    // Qt's tip: the text 2 pixels inside its frame, and one pixel more on the right.
    constexpr int Margin = 2;
    const QFont designed = DesignedApplicationFont();
    label->setFont(ZoomedFont(designed, Zoom()));
    label->setMargin(Zoomed(Margin));
    const QSize text = DesignedTextSize(designed, label->text());
    // A text of 50 x 13 designed pixels gives a tip of 55 x 17, shown as 110 x 34 at zoom 2.
    label->resize(Zoomed(text + QSize(2 * Margin + 1, 2 * Margin)));
}

void OnZoomChange(QObject* receiver, std::function<void()> changed) {
    Listeners().push_back({receiver, std::make_shared<std::function<void()>>(std::move(changed))});
}
