#pragma once
// The application's general error handler: an event handler runs through Guarded, and what it
// throws is shown in an error box, after which the program goes on. Nothing unwinds through
// Qt's event loop.

#include <functional>

class QWidget;

// Runs handler; returns false when it failed and its error was shown.
bool RunGuarded(QWidget* owner, const std::function<void()>& handler);

template <typename F> auto Guarded(QWidget* owner, F handler) {
    return [owner, handler]() { RunGuarded(owner, handler); };
}
