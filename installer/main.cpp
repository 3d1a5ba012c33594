#include "installer/install_window.h"
#include "platform/app_style.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lvsetup"));
    ApplyLunvexStyle(app);
    lvsetup::TFM_Main window;
    window.show();
    return app.exec();
}
