/*
 * Runs the installer from the command line when there are arguments, and as a window when there
 * are none. The first way needs only a QCoreApplication, and RunCommandLine's result becomes the
 * exit code. The second sets style and language before the window is built, so that its texts can
 * be translated as they are made, then stays in the event loop.
 */
#include "assets/icon/window_icon.h"
#include "installer/command_line.h"
#include "installer/install_window.h"
#include "platform/app_style.h"
#include "platform/display_opening.h"
#include "platform/interface_language.h"

#include <QApplication>
#include <QRadioButton>
#include <QTextStream>

#include <optional>

int main(int argc, char* argv[]) {
    if (argc > 1) {
        // No window, so no display is needed.
        const QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lvsetup::RunCommandLine(QCoreApplication::arguments().mid(1),
                                       QCoreApplication::applicationDirPath() + u'/', out, err);
    }
    // Lives just across the construction of QApplication, in which Qt connects to the display.
    std::optional<DisplayOpening> opening(std::in_place, "lvsetup");
    QApplication app(argc, argv);
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("lvsetup"));
    QApplication::setWindowIcon(LunvexIcon());
    ApplyLunvexStyle(app);
    // The installer speaks the desktop's language, and offers it first for the game.
    const QString dir = QCoreApplication::applicationDirPath() + u'/';
    const QString language = InterfaceLanguage::FromDesktop(
        InterfaceLanguage::Available(dir, QStringLiteral("lvsetup")));
    InterfaceLanguage::Install(language, dir,
                               {QStringLiteral("lvsetup"), QStringLiteral("lunvex")});
    lvsetup::TFM_Main window;
    // Only "ITA" checks Italian; any other language leaves it unchecked.
    window.RB_Italian->setChecked(language == u"ITA");
    window.show();
    return app.exec();
}
