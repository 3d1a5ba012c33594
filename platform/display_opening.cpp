#include "platform/display_opening.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

const char* Program = "";
QtMessageHandler Previous = nullptr;

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
// What Qt says while the platform starts waits: it is only worth reading if the start goes on.
QList<HeldMessage>* Held = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        Held->append({type, context.category, message});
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
    Held = new QList<HeldMessage>;
    Previous = qInstallMessageHandler(Handle);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(Previous);
    for (const HeldMessage& message : std::as_const(*Held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        Previous(message.Type, context, message.Text);
    }
    delete Held;
    Held = nullptr;
}
