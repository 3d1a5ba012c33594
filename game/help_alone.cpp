/*
 * Sets the zoom and the language before building the help window, then runs the event loop; the
 * QApplication must already exist.
 */
#include "game/help_alone.h"

#include "game/dialogs/help_window.h"
#include "platform/file_names.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QScreen>

int RunHelpAlone(const QString& dataFolder, const QString& language) {
    // Without a screen the pointer is null, and the zoom stays as it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        SetZoom(AutomaticZoom(TableFrameSize, screen->availableGeometry()));
    InterfaceLanguage::Install(language, dataFolder, {QStringLiteral("lunvex")});
    HelpWindow help(nullptr);
    help.ShowTopic(FindFileNoCase(dataFolder, HelpFileName(language)),
                   QStringLiteral("top_contents"));
    return QApplication::exec();
}
