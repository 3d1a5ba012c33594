/*
 * Swallows input events for one window through a filter on the whole application. SetBlocked puts
 * the filter in or takes it out; while it is in, eventFilter stops listed events whose receiver
 * belongs to Target.
 */
#include "platform/input_block.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// The window of the widget that object is or belongs to (a shortcut belongs to its parent).
const QWidget* WindowOf(const QObject* object) {
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object)->window();
    return nullptr;
}

} // namespace

InputBlock::InputBlock(QWidget* window) : QObject(window), Target(window) {}

// Calls do not nest: one SetBlocked(false) ends the block after any number of SetBlocked(true).
void InputBlock::SetBlocked(bool blocked) {
    if (blocked == On)
        return;
    On = blocked;
    if (blocked)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops the event. A dialog opened over Target is a window of its own, so it
    // still takes input.
    return IsInput(event->type()) && WindowOf(watched) == Target;
}
