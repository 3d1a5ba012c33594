#include "platform/screen_placement.h"

#include "platform/zoom.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

bool FrameOnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        // The size includes the expected frame, so that the middle of the whole window, title bar
        // and all, meets the middle of the area.
        QRect frame(window->pos(), window->size() + FrameExtent(*window, window->parentWidget()));
        frame.moveCenter(screen->availableGeometry().center());
        window->move(KeptOnScreen(frame));
    }
}

// Screens are compared by the area they share with the frame. On a tie the one listed first stays,
// as only a larger overlap replaces it.
QPoint KeptOnScreen(const QRect& frame) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestOverlap = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = screen->availableGeometry().intersected(frame);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            best = screen;
            bestOverlap = area;
        }
    }
    if (best == nullptr)
        return frame.topLeft();
    const QRect room = best->availableGeometry();
    // The right limit is applied first and the left one last, so the left edge wins when both
    // cannot hold. In an area from 0 to 1919, a frame 300 wide at 1800 moves to 1920 - 300 = 1620;
    // one 2000 wide would get -80 and is put at 0. The + 1 is there because QRect's right() is the
    // last column inside.
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

// The result is the total of both sides, not one border's thickness.
QSize FrameExtent(const QWidget& window, const QWidget* owner) {
    // Just shown, a window's frame is not known until the desktop has put it on.
    const QSize own = window.frameGeometry().size() - window.size();
    if (window.isVisible() && (own.width() > 0 || own.height() > 0))
        return own;
    if (owner != nullptr && owner->isVisible())
        return owner->window()->frameGeometry().size() - owner->window()->size();
    return {0, 0};
}

namespace {

constexpr const char* ScrolledKey = "lunvexScrolled";
constexpr const char* FittedKey = "lunvexFitted";
constexpr const char* FitSizeKey = "lunvexFitSize";
// Designed pixels between the table and a window beside it.
constexpr int Gap = 8;

// The scroll area that holds the content of a window given scroll bars, or none.
QScrollArea* ScrollArea(const QWidget& window) {
    return window.findChild<QScrollArea*>(QString::fromLatin1(ScrolledKey),
                                          Qt::FindDirectChildrenOnly);
}

// Moves the window's content onto a page in a scroll area that fills the window, at most
// room large; the page keeps the window's designed size and follows the zoom.
void GiveScrollBars(QWidget* window, QSize room) {
    QScrollArea* area = ScrollArea(*window);
    if (area == nullptr) {
        // Made in the window, so that it takes the window's zoom.
        auto* page = new QWidget(window);
        page->setPalette(window->palette());
        page->setAutoFillBackground(true);
        for (QObject* child : window->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isWindow() || widget == page)
                continue;
            const bool shown = !widget->isHidden();
            widget->setParent(page);
            widget->setVisible(shown);
        }
        MoveDesignedFixedSize(window, page);
        area = new QScrollArea(window);
        area->setObjectName(QString::fromLatin1(ScrolledKey));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
    }
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize page = area->widget()->size();
    QSize size = page.boundedTo(room);
    // A bar across one side takes room from the other.
    if (page.height() > size.height())
        size.setWidth(std::min(room.width(), page.width() + bar));
    if (page.width() > size.width())
        size.setHeight(std::min(room.height(), page.height() + bar));
    window->resize(size);
}

// The available area a window stands in: its own screen's once shown, before that its
// owner's.
QRect RoomOf(const QWidget& window) {
    const QWidget* at = window.isVisible() || window.parentWidget() == nullptr
                            ? &window
                            : window.parentWidget()->window();
    const QScreen* screen = at->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The size a fitted window is fitted by; empty for a window of no designed size.
QSize FitSize(const QWidget& window) {
    const QSize given = window.property(FitSizeKey).toSize();
    if (!given.isEmpty())
        return given;
    const QScrollArea* area = ScrollArea(window);
    return DesignedFixedSize(area != nullptr ? area->widget() : &window);
}

QSize FitRoom(const QWidget& window) {
    return RoomOf(window).size() - FrameExtent(window, window.parentWidget());
}

// The largest zoom at which the window's designed frame fits its room.
int LargestFit(const QWidget& window) {
    return LargestZoomFitting(FitSize(window), FitRoom(window));
}

// A window of a designed fixed size that does not fit its room even at 1x shows its content
// with scroll bars, as does one that had them.
void ScrollWhereTooLarge(QWidget* window) {
    const QSize room = FitRoom(*window);
    const QSize designed = FitSize(*window);
    if (window->property(FitSizeKey).toSize().isEmpty() &&
        (designed.width() > room.width() || designed.height() > room.height() ||
         ScrollArea(*window) != nullptr))
        GiveScrollBars(window, room);
}

void FitZoom(QWidget* window) {
    SetWindowZoom(window, LargestFit(*window));
    ScrollWhereTooLarge(window);
}

} // namespace

void FitOnScreen(QWidget* window, QSize designed) {
    window->setProperty(FittedKey, true);
    if (!designed.isEmpty())
        window->setProperty(FitSizeKey, designed);
    FitZoom(window);
    SetWindowZoomLimit(window, [window] { return LargestFit(*window); });
    OnZoomChange(window, [window] {
        if (window->isVisible())
            PlaceBeside(window, window->parentWidget());
        else
            ScrollWhereTooLarge(window);
    });
}

void PlaceBeside(QWidget* window, const QWidget* owner) {
    if (window->property(FittedKey).toBool())
        FitZoom(window);
    if (owner == nullptr || !owner->isVisible()) {
        CentreOnScreen(window);
        return;
    }
    owner = owner->window();
    const QScreen* screen = owner->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QSize frame = FrameExtent(*window, owner);
    const bool designed = window->minimumSize() == window->maximumSize();
    const bool scrolled = ScrollArea(*window) != nullptr;
    const bool tooLarge = window->width() + frame.width() > room.width() ||
                          window->height() + frame.height() > room.height();
    if (!window->property(FittedKey).toBool() && (scrolled || (designed && tooLarge)))
        GiveScrollBars(window, room.size() - frame);
    const QSize outer = window->size() + frame;
    const QRect table = owner->frameGeometry();
    const int top = std::clamp(table.top(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - outer.height()));
    const int gap = Zoomed(Gap);
    QRect place(QPoint(table.right() + 1 + gap, top), outer);
    if (place.right() > room.right())
        place.moveRight(table.left() - 1 - gap);
    if (place.left() < room.left()) {
        // No side has room: against the screen's edge on the side with more, over as little
        // of the owner as may be; a window of no fixed size gives way, down to half its
        // width, so that a quarter of the owner stays in sight.
        const bool right = room.right() - table.right() >= table.left() - room.left();
        const int kept = table.width() / 4;
        const int narrowed = right ? room.right() + 1 - (table.left() + kept)
                                   : table.right() + 1 - kept - room.left();
        if (!designed && narrowed < outer.width() && narrowed >= outer.width() / 2) {
            window->resize(narrowed - frame.width(), window->height());
            place.setWidth(narrowed);
        }
        if (right)
            place.moveRight(room.right());
        else
            place.moveLeft(room.left());
        place.moveTopLeft(KeptOnScreen(place));
    }
    window->move(place.topLeft());
    // A window about to be shown gets its own frame from the desktop a moment later; if it is
    // not the owner's, the window is placed again by its own.
    if (!window->isVisible()) {
        const QPointer<const QWidget> from(owner);
        QTimer::singleShot(200, window, [window, from, frame] {
            if (from != nullptr && window->isVisible() && FrameExtent(*window, from) != frame)
                PlaceBeside(window, from);
        });
    }
}
