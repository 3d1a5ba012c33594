#include "app_style.h"
#include "tfm_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunvex"));
    ApplyLunvexStyle(app);
    TFM_Main table;
    table.FormCreate();
    table.SetupGame();
    table.show();
    return app.exec();
}
