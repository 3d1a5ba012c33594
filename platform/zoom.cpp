/*
 * Keeps each widget's designed values as dynamic properties on the widget itself and computes the
 * shown ones from them afresh, so repeated zoom changes never build up rounding errors.
 * Registering a value stores it and applies it at once. A change of zoom stores the new factor,
 * then updates the application font, the widgets and the listeners, and repaints last. The zoom,
 * the designed application font and the listeners are statics shared by these functions.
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
#include <utility>
#include <vector>

namespace {

constexpr const char* GeometryKey = "lunvexDesignedGeometry";
constexpr const char* FixedSizeKey = "lunvexDesignedFixedSize";
constexpr const char* FontKey = "lunvexDesignedFont";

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
    std::function<void()> Changed;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

QFont ZoomedFont(QFont font) {
    // A font sized in points has pixel size -1 and is returned as it is.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * Zoom());
    return font;
}

// A property never registered reads as an invalid QVariant, and its step is skipped.
void ApplyTo(QWidget* widget) {
    const QVariant font = widget->property(FontKey);
    if (font.isValid())
        widget->setFont(ZoomedFont(font.value<QFont>()));
    const QVariant size = widget->property(FixedSizeKey);
    if (size.isValid())
        widget->setFixedSize(Zoomed(size.toSize()));
    const QVariant geometry = widget->property(GeometryKey);
    if (geometry.isValid()) {
        const QRect r = geometry.toRect();
        widget->setGeometry(Zoomed(r.x()), Zoomed(r.y()), Zoomed(r.width()), Zoomed(r.height()));
        if (auto* frame = qobject_cast<QFrame*>(widget))
            frame->setLineWidth(Zoom());
    }
}

} // namespace

int Zoom() {
    return CurrentZoom();
}

void SetZoom(int zoom) {
    // Clamped before the comparison, so SetZoom(0) at zoom 1 changes nothing and runs no listener.
    zoom = std::max(1, zoom);
    if (zoom == CurrentZoom())
        return;
    // Stored first, because Zoomed and ZoomedFont read it in all the steps below.
    CurrentZoom() = zoom;
    if (ApplicationFont().pixelSize() > 0)
        QApplication::setFont(ZoomedFont(ApplicationFont()));
    for (QWidget* widget : QApplication::allWidgets()) {
        // The style's metrics have changed: frames, scroll areas and scroll bars measure anew.
        QEvent changed(QEvent::StyleChange);
        // Sent before ApplyTo, so that the registered sizes are set after the widget has reacted
        // to the new metrics.
        QApplication::sendEvent(widget, &changed);
        ApplyTo(widget);
    }
    auto& listeners = Listeners();
    std::erase_if(listeners, [](const Listener& l) { return l.Receiver.isNull(); });
    // A listener may register another; run the ones present now, by index.
    for (std::size_t i = 0, n = listeners.size(); i < n; ++i)
        if (!listeners[i].Receiver.isNull())
            listeners[i].Changed();
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

int LargestZoomFitting(QSize designed, QSize room) {
    // An empty size would divide by zero or a negative number below.
    if (designed.isEmpty())
        return 1;
    // Division rounds down: 262 x 312 in 1000 x 720 gives 3 across and 2 down, so 2.
    return std::max(1,
                    std::min(room.width() / designed.width(), room.height() / designed.height()));
}

int AutomaticZoom(QSize designedFrame, QRect available) {
    // On 1920 x 1080 the room is 1920 x 720.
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

void MoveDesignedFixedSize(QWidget* window, QWidget* page) {
    page->setProperty(FixedSizeKey, window->property(FixedSizeKey));
    // An invalid value removes the property; left in place, the next SetZoom would fix the
    // window's size again.
    window->setProperty(FixedSizeKey, QVariant());
    // A fixed size is an equal minimum and maximum, so both limits have to be lifted.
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
    QApplication::setFont(ZoomedFont(font));
}

QFont DesignedApplicationFont() {
    // Until a font with a pixel size is registered, the application's current font stands in.
    return ApplicationFont().pixelSize() > 0 ? ApplicationFont() : QApplication::font();
}

QSize DesignedTextSize(const QFont& designed, const QString& text) {
    QSize size;
    for (int k = 1; k <= 4; ++k) {
        QFont font = designed;
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() * k);
        const QRect r = QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, text);
        // Rounded up, so 61 pixels at k = 2 count as 31 designed ones; width and height each keep
        // their largest value.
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
    label->setFont(ZoomedFont(designed));
    label->setMargin(Zoomed(Margin));
    const QSize text = DesignedTextSize(designed, label->text());
    // A text of 50 x 13 gives a tip of 55 x 17, or 110 x 34 at zoom 2.
    label->resize(Zoomed(text + QSize(2 * Margin + 1, 2 * Margin)));
}

// Does not run changed now, so the caller sets up the current zoom itself. An entry whose receiver
// is gone stays until the next change of zoom.
void OnZoomChange(QObject* receiver, std::function<void()> changed) {
    Listeners().push_back({receiver, std::move(changed)});
}
