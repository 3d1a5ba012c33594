/*
 * Turns what a handler throws into an error box and a false result; an exception not derived from
 * the types caught here passes through.
 */
#include "platform/error_handler.h"

#include "platform/message_box.h"
#include "platform/platform_error.h"

#include <QCoreApplication>

namespace {

void ShowError(QWidget* owner, const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.'))
        text += u'.';
    ShowMessage(owner, MessageKind::Error, QCoreApplication::applicationName(), text);
}

} // namespace

bool RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const PlatformError& e) {
        ShowError(owner, e.Message);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its clause must stay ahead of the general one.
        ShowError(owner, QCoreApplication::translate("PlatformError", "Out of memory"));
    } catch (const std::exception& e) {
        ShowError(owner, QString::fromUtf8(e.what()));
    }
    return false;
}
