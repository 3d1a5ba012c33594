#include "platform/display_opening.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

const char* Program = "";
QtMessageHandler Previous = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        Previous(type, context, message);
        return;
    }
    // The only fatal error while the application is made is a platform that cannot start:
    // Qt's own words would send the player to reinstall the game.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "%s: cannot open the display: DISPLAY is not set.\n", Program);
    else
        std::fprintf(stderr, "%s: cannot open the display \"%s\".\n", Program, display.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayOpening::DisplayOpening(const char* program) {
    Program = program;
    Previous = qInstallMessageHandler(Handle);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(Previous);
}
