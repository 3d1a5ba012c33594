/*
 * Filters the events of the whole application and turns a plain F1 into a call of Help when the
 * window of the widget receiving it counts as the owner's; other events pass on.
 */
#include "platform/help_key.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

HelpKey::HelpKey(QWidget* owner, std::function<void()> help)
    : QObject(owner), Owner(owner), Help(std::move(help)) {
    qApp->installEventFilter(this);
}

bool HelpKey::OwnersWindow(const QWidget* window) const {
    if (window->parentWidget() == nullptr && qobject_cast<const QDialog*>(window) != nullptr)
        return true;
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (w == Owner)
            return true;
    return false;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier ||
        !OwnersWindow(static_cast<QWidget*>(watched)->window()))
        return false;
    // While F1 is held down its repeats are swallowed too, but do not call Help again.
    if (!key->isAutoRepeat())
        Help();
    return true;
}
