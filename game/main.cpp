#include "game/lunvex_windows.h"
#include "platform/app_style.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunvex"));
    ApplyLunvexStyle(app);
    LunvexWindows windows(QCoreApplication::applicationDirPath() + u'/');
    if (!windows.Start())
        return 1;
    return QApplication::exec();
}
