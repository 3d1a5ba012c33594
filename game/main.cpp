#include "assets/icon/window_icon.h"
#include "game/command_line.h"
#include "game/help_alone.h"
#include "game/lunvex_windows.h"
#include "game/records/data_folder.h"
#include "platform/app_style.h"
#include "platform/display_opening.h"
#include "platform/font_warmup.h"
#include "platform/termination_signal.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <sstream>

int main(int argc, char* argv[]) {
    // The standard streams are made only for an argument to answer: a plain start skips
    // setting them up.
    if (argc > 1) {
        std::ostringstream out, err;
        const auto exitCode = AnswerCommandLine(argc, argv, out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        if (exitCode)
            return *exitCode;
    }
    FontWarmup fonts;
    // The game sets its own palette and fonts, and its style's pictures need no icon theme:
    // reading the desktop's would only cost memory.
    QApplication::setDesktopSettingsAware(false);
    std::optional<DisplayOpening> opening(std::in_place, "Lunvex");
    QApplication app(argc, argv);
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("Lunvex"));
    QApplication::setApplicationVersion(QStringLiteral(LUNVEX_VERSION));
    fonts.Finish();
    ApplyLunvexStyle(app);
    // The icon is read at the first turn of the first window's loop: that window shows sooner.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(LunvexIcon()); });
    const QString dataFolder = FindDataFolder(QCoreApplication::applicationDirPath() + u'/');
    if (const auto language = HelpWindowLanguage(argc, argv))
        return RunHelpAlone(dataFolder, QString::fromStdString(*language));
    // Saving takes milliseconds; whatever holds it up, a game told to stop is gone in a second,
    // its event loop running or not.
    constexpr std::chrono::milliseconds LongestShutdown{900};
    EndAfterSignal(LongestShutdown);
    LunvexWindows windows(dataFolder);
    windows.FM_Main.ShutdownStarted = [] { ExitAfter(LongestShutdown); };
    if (!windows.Start())
        return 1;
    const int status = QApplication::exec();
    // A run whose play could not all be saved does not end as a success.
    return windows.FM_Main.SaveFailed ? 1 : status;
}
