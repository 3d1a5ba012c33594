#include "assets/icon/window_icon.h"
#include "game/command_line.h"
#include "game/lunvex_windows.h"
#include "game/records/data_folder.h"
#include "platform/app_style.h"
#include "platform/font_warmup.h"
#include "platform/termination_signal.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    if (const auto exitCode = AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *exitCode;
    FontWarmup fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunvex"));
    QApplication::setApplicationVersion(QStringLiteral(LUNVEX_VERSION));
    QApplication::setWindowIcon(LunvexIcon());
    fonts.Finish();
    ApplyLunvexStyle(app);
    LunvexWindows windows(FindDataFolder(QCoreApplication::applicationDirPath() + u'/'));
    // Saving takes milliseconds; whatever holds it up, a game told to stop is gone in a second.
    windows.FM_Main.ShutdownStarted = [] { ExitAfter(std::chrono::milliseconds(900)); };
    if (!windows.Start())
        return 1;
    return QApplication::exec();
}
