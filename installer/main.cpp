#include "assets/icon/window_icon.h"
#include "installer/install_window.h"
#include "platform/app_style.h"

#include <QApplication>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "lvsetup " LUNVEX_VERSION "\n";
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lvsetup"));
    QApplication::setWindowIcon(LunvexIcon());
    ApplyLunvexStyle(app);
    lvsetup::TFM_Main window;
    window.show();
    return app.exec();
}
