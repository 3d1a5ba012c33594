#include "assets/icon/window_icon.h"
#include "installer/command_line.h"
#include "installer/install_window.h"
#include "platform/app_style.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    if (argc > 1) {
        // No window, so no display is needed.
        const QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lvsetup::RunCommandLine(QCoreApplication::arguments().mid(1),
                                       QCoreApplication::applicationDirPath() + u'/', out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lvsetup"));
    QApplication::setWindowIcon(LunvexIcon());
    ApplyLunvexStyle(app);
    lvsetup::TFM_Main window;
    window.show();
    return app.exec();
}
